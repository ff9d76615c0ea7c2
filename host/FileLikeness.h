#pragma once

// What a new file that replaces another takes after it: its group and owner where the saver may give them, its access list, and its
// mode, so that those who shared the old file still open the new one, and no one else; and a new file of its own, for its owner alone.

#include <sys/stat.h>

#include <filesystem>

/// Gives `file`, just made with reading and writing for its owner, of which the umask may have taken, reading and writing for its
/// owner alone. A file system that keeps no modes, such as FAT or exFAT, which shows every file alike whatever it was made with, takes
/// the file all the same. Where it fails, errno tells why.
bool becomesItsOwnersAlone(int file);

/// Gives `file`, just made beside `place` with reading and writing for its owner, of which the umask may have taken, and written, the
/// likeness of `old`, the file at `place`.
///
/// It has `old`'s group and owner where the saver may give them, as the kernel judges: root may give any, and another user a group that
/// it is a member of. It has `old`'s access list, or none where that has none, as the folder's default list may have given it one. And
/// it has `old`'s mode, but for a set-user-id bit where the owner is not kept, which would run the file as its new owner, and a
/// set-group-id bit where the group is not kept. A group that is not kept gets no more than others had, as it may be one that the old
/// file shut out: in the mode's group bits, or where the list has a mask, which those bits then are, in the list's entry for the
/// file's own group alone, so that the users and groups that the list names keep what they had.
///
/// A file system that keeps no modes keeps no owners or lists either, and takes the file all the same. Where it fails, errno tells why.
bool takesAfter(int file, const std::filesystem::path& place, const struct stat& old);

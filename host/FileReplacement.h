#pragma once

// Replacing a file all at once: bytes written to a new file beside it, which takes its place, and can give it back. It knows nothing
// of what the bytes hold. These functions throw a HostError that names the file and the reason.

#include <host/HostError.h>

#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <string>

/// "cannot save NAME: REASON", with the name as given.
HostError cannotSave(const QString& path, const QString& reason);

/// `content` written to a new file, which takes the old one's place on `commit`, and is gone again when not committed. The place is
/// the file that the path names, or that a link there leads to, through links to links, each target read from its link's folder.
///
/// The new file is written beside it under a short hidden name of its own. QSaveFile's name for it adds seven bytes to the file's,
/// which the file system refuses for a name of 249 bytes or more, and once the file is there, gives no reason.
/// While a replacement lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT wait on the saving thread, whichever thread of the program the kernel
/// gives them to, so that a stopped program leaves no part of it behind; they come as they would have once it is gone, and while
/// `commit` runs `then`, when they first undo the commit. A file size limit makes the write fail, as a full disk does. A program
/// holds one replacement at a time: a second, on any thread, is refused at once.
///
/// A new file is its owner's alone to read and write. One that replaces a file takes after it, as takesAfter in FileLikeness.h says:
/// its group and owner where the saver may give them, its access list, and its mode with no set-id bit for an owner or a group that it
/// does not keep, so that those who shared it still open it, and no one else; a file system that keeps no modes, such as a FAT or exFAT
/// stick, saves all the same. A folder that lets no name go, append-only or immutable, is refused before anything is written, also one
/// that its user may not read.
///
/// Runs that save one file at once are not kept apart: the README's "What it does not do" says what comes of them.
class FileReplacement
{
public:
    FileReplacement(const QString& path, QByteArrayView content);
    ~FileReplacement();
    Q_DISABLE_COPY_MOVE(FileReplacement)

    /// Puts the new file in place, syncs its folder, then runs `then`. Where the sync fails, `then` throws, or a signal stops it, the
    /// old file is back in its place, or the new one gone, unless another save has taken the place since; and where the program's own
    /// handler for that signal returns, `commit` throws, as the save does not stand. Gives the new file's status as it was written,
    /// which a look at the place once it has returned may no longer find there.
    struct stat commit(const std::function<void()>& then = {});

private:
    /// Holds the stop signals back on this thread while it lives, and ignores a file size limit's. Refused while another lives.
    class SignalsHeld
    {
    public:
        explicit SignalsHeld(const QString& path);
        ~SignalsHeld();
        Q_DISABLE_COPY_MOVE(SignalsHeld)

        const sigset_t& former() const { return m_former; }

    private:
        sigset_t m_former{};
        struct sigaction m_fileSizeLimit = {};
    };

    SignalsHeld m_held; // first, so that it lets the signals come only once the rest is gone
    QString m_path;
    std::string m_place;
    std::string m_newFile; ///< its hidden name, until it takes the place
};

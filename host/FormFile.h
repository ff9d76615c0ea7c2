#pragma once

// A saved form, little-endian: the magic number, the form's number, the data version, the host's values as JSON, the form's stored
// data, and the SHA-256 of all that. These functions throw a HostError that names the file and the reason.

#include <host/Driver.h>
#include <host/FileReplacement.h>

#include <QFile>

#include <sys/types.h>

#include <ctime>
#include <optional>

/// The most bytes that an input may hold, and how a message says it.
struct InputLimit
{
    qint64 bytes;
    const char* text;
};

/// A request: several times what the largest form needs, with every text at its longest.
inline constexpr InputLimit requestLimit{1'000'000, "1 MB"};
/// A saved file: more than any that the forms and the host make. The host's texts, filled one request at a time, weigh most: ten of
/// them at `hostTextLimit`, and six bytes a character where JSON escapes a control character.
inline constexpr InputLimit fileLimit{4'000'000, "4 MB"};

/// What an input may be. Neither is a socket or a folder, which give nothing to read.
enum class Readable {
    Stream,       ///< as a Unix tool reads its input: an ordinary file, a device, or a pipe, however late its writer
    OrdinaryFile, ///< an ordinary file alone, which opens at once: the window's user would wait on a pipe's writer unseen
};

/// Which file a path names, and which version of it: another file in its place, or this one written since, differs, also where it
/// has the same size and was written within the same second. Where inode numbers do not outlive a mount (FAT, exFAT, file systems
/// through FUSE), a file is known by its size and time alone, so that a stick mounted again holds the same versions, and another file
/// of the same size and time in its place does not differ.
struct FileVersion
{
    dev_t device = 0; ///< 0 where the file is known by its size and time alone
    ino_t inode = 0;  ///< 0 there too
    off_t size = 0;
    std::time_t modified = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

/// The version of the file at the path, through links, or none where there is none that can be looked at.
std::optional<FileVersion> versionAt(const QString& path);

/// Opens the path for reading into `file`, and gives the version opened, or throws a HostError with the reason. What may not be read is
/// refused by its kind, "it is not an ordinary file", and is not opened where a look at the path tells its kind.
FileVersion openToRead(QFile& file, const QString& path, Readable readable);

/// The whole content of an open file or device. Throws a HostError with the reason, and stops reading, once it exceeds the limit.
QByteArray readWithinLimit(QFile& file, const InputLimit& limit);

/// A form written to a new file, which takes the old one's place on `commit`, as FileReplacement says.
class PendingSave : public FileReplacement
{
public:
    /// Throws also for a form that holds what no entry could, since the file would not open.
    PendingSave(Driver& driver, const QString& path);
};

/// Replaces the file all at once or not at all, as FileReplacement says, and gives the version that it wrote.
FileVersion saveForm(Driver& driver, const QString& path);

/// A form read from a file, and the version of the file that it was read from.
struct LoadedForm
{
    std::unique_ptr<Driver> driver;
    FileVersion version;
};

/// Reads the file into a fresh form, which is not yet calculated.
LoadedForm loadForm(const QString& path, Readable readable = Readable::Stream);

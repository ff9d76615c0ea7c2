#pragma once

// A saved form, little-endian: the magic number, the form's number, the data version, the host's values as JSON, the form's stored
// data, and the SHA-256 of all that. These functions throw a HostError that names the file and the reason.

#include <host/Driver.h>

#include <QFile>

#include <csignal>
#include <functional>
#include <string>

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

/// Opens the path for reading into `file`, or throws a HostError with the reason. What may not be read is refused by its kind, "it is
/// not an ordinary file", and is not opened where a look at the path tells its kind.
void openToRead(QFile& file, const QString& path, Readable readable);

/// The whole content of an open file or device. Throws a HostError with the reason, and stops reading, once it exceeds the limit.
QByteArray readWithinLimit(QFile& file, const InputLimit& limit);

/// A form written to a new file, which takes the old one's place on `commit`, and is gone again when not committed. The place is the
/// file that the path names, or that a link there leads to, through links to links, each target read from its link's folder.
///
/// The new file is written beside it under a short hidden name of its own. QSaveFile's name for it adds seven bytes to the file's,
/// which the file system refuses for a name of 249 bytes or more, and once the file is there, gives no reason.
/// While a save lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT wait on the saving thread, whichever thread of the program the kernel gives
/// them to, so that a stopped program leaves no part of it behind; they come as they would have once it is gone, and while `commit`
/// runs `then`, when they first undo the commit. A file size limit makes the write fail, as a full disk does.
///
/// Runs that save one file at once are not kept apart: the file holds the save that took its place last, and a run that fails puts
/// back the file that it replaced only while its own save is still in the place. So where two runs fail in the order in which they
/// took the place, the file keeps the first one's save; and a save that takes the place between an undo's look at it and its rename
/// is lost under the older file that the undo puts back.
class PendingSave
{
public:
    /// Throws also for a form that holds what no entry could, since the file would not open.
    PendingSave(Driver& driver, const QString& path);
    ~PendingSave();
    Q_DISABLE_COPY_MOVE(PendingSave)

    /// Puts the new file in place, then runs `then`. Where that throws, or a signal stops it, the old file is back in its place, or
    /// the new one gone, unless another save has taken the place since.
    void commit(const std::function<void()>& then = {});

private:
    /// Holds the stop signals back on this thread while it lives, and ignores a file size limit's.
    class SignalsHeld
    {
    public:
        SignalsHeld();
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

/// Replaces the file all at once or not at all. Only its owner can read it.
inline void saveForm(Driver& driver, const QString& path)
{
    PendingSave(driver, path).commit();
}

/// Reads the file into a fresh form, which is not yet calculated.
std::unique_ptr<Driver> loadForm(const QString& path, Readable readable = Readable::Stream);

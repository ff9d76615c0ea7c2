#include <host/FileReplacement.h>

#include <host/FileLikeness.h>
#include <host/HostError.h>

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#ifdef __linux__
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

HostError cannotSave(const QString& path, const QString& reason)
{
    return HostError(QString("cannot save %1: %2").arg(shown(path), reason));
}

namespace {

HostError cannotSave(const QString& path, const std::error_code& error)
{
    return cannotSave(path, QString::fromStdString(error.message()));
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// The folder that holds `name`.
std::filesystem::path folderOf(const std::filesystem::path& name)
{
    return name.has_parent_path() ? name.parent_path() : ".";
}

/// Whether a link is a descriptor's in /proc, as /dev/stdout leads to, which names a file that the program or another has open, or a
/// pipe or a socket, rather than a place: a file saved there would take the place of the program's own output.
bool isDescriptorLink(const std::filesystem::path& link)
{
#ifdef __linux__
    struct statfs folder = {};
    return ::statfs(folderOf(link).c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
#else
    return false;
#endif
}

/// The file that `path` names: where a link there leads, through links to links, each target read from its link's own folder, or
/// nothing where one of them is a descriptor's. It need not exist. A path that cannot be looked at is taken as it is, and writing it
/// then tells why.
std::filesystem::path placeOf(std::filesystem::path path, std::error_code& error)
{
    constexpr int mostLinks = 40; // as many as Linux follows
    for (int links = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)); ++links) {
        if (isDescriptorLink(path))
            return {};
        if (links == mostLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = path.parent_path() / target; // which is the target alone where that is absolute
    }
    error.clear();
    return path;
}

/// A name of its own beside `place`, hidden and short whatever the place's name is, under which `make` made something. `make` gives
/// what kept it from that, and is tried again under another name while the name was taken; `error` tells the last outcome.
std::filesystem::path hiddenBeside(const std::filesystem::path& place,
                                   const std::function<std::error_code(const std::filesystem::path&)>& make, std::error_code& error)
{
    for (;;) {
        const std::filesystem::path name = place.parent_path() / (".orvane-" + std::to_string(QRandomGenerator::global()->generate()));
        error = make(name);
        if (error != std::errc::file_exists)
            return name;
    }
}

/// Writes all of `content`. After a short write, a second one gives the reason, such as a full disk, which the first keeps to itself.
bool writeAll(int file, QByteArrayView content)
{
    while (!content.isEmpty()) {
        const auto written = ::write(file, content.data(), content.size());
        if (written <= 0)
            return false;
        content = content.sliced(written);
    }
    return true;
}

/// The name of a new file beside `place`, which only its owner can read while `write` writes it, and which then takes after `like`, or
/// where there is none, is its owner's alone, as FileLikeness.h says, and is on disk. Where that fails, nothing is left of it, the name is
/// empty, and `error` tells why.
std::filesystem::path writeBeside(const std::filesystem::path& place, const std::function<bool(int file)>& write, const struct stat* like,
                                  std::error_code& error)
{
    int file = -1;
    const std::filesystem::path name = hiddenBeside(
        place,
        [&file](const std::filesystem::path& name) {
            file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            return file < 0 ? lastError() : std::error_code();
        },
        error);
    if (error)
        return {};
    // Its mode comes once it is written, as a write clears a set-id bit.
    const bool written =
        write(file) && (like != nullptr ? takesAfter(file, place, *like) : becomesItsOwnersAlone(file)) && ::fsync(file) == 0;
    error = written ? std::error_code() : lastError();
    if (::close(file) != 0 && !error)
        error = lastError();
    if (!error)
        return name;
    ::unlink(name.c_str());
    return {};
}

/// A second name for the old file at `place`, which the saver can take away again, or the error that keeps it from one: a hard link,
/// or a copy where the file system has no links (FAT, exFAT, SMB without Unix extensions) or refuses one (another user's file, where
/// links are protected). Another user's file in a folder with the sticky bit is copied all the same: the saver could not remove a link.
std::filesystem::path secondName(const std::filesystem::path& place, std::error_code& error)
{
    struct stat owned = {};
    if (::stat(place.c_str(), &owned) != 0) {
        error = lastError();
        return {};
    }
    const uid_t saver = ::geteuid();
    struct stat folder = {};
    // In a folder with the sticky bit, as /tmp has, a name of another user's file is for that user, the folder's owner or root to remove.
    const bool removable = owned.st_uid == saver || saver == 0 ||
                           (::stat(folderOf(place).c_str(), &folder) == 0 && ((folder.st_mode & S_ISVTX) == 0 || folder.st_uid == saver));
    if (removable) {
        const std::filesystem::path linked = hiddenBeside(
            place,
            [&place](const std::filesystem::path& name) {
                std::error_code linking;
                std::filesystem::create_hard_link(place, name, linking);
                return linking;
            },
            error);
        if (!error)
            return linked;
    }

    const int old = ::open(place.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (old < 0 || ::fstat(old, &status) != 0) {
        error = lastError();
        if (old >= 0)
            ::close(old);
        return {};
    }
    // It takes after the old file, which it goes back as.
    const std::filesystem::path copied = writeBeside(
        place,
        [old](int file) {
            char part[1 << 16];
            for (;;) {
                const auto read = ::read(old, part, sizeof part);
                if (read == 0)
                    return true;
                if (read < 0 || !writeAll(file, {part, read}))
                    return false;
            }
        },
        &status, error);
    ::close(old);
    return copied;
}

/// Whether the folder lets no name in it go, as an append-only one does, where a new file could neither take the old one's place nor be
/// taken away again. Its status tells, which needs no right to read it; where the file system tells no such flag there, the folder,
/// opened to read, is asked, and one that cannot be opened is taken as one that lets them go. An immutable folder takes no new name, and
/// so refuses the new file before anything is written.
bool letsNoNameGo(const std::filesystem::path& folder)
{
#ifdef __linux__
    struct statx status = {};
    if (::statx(AT_FDCWD, folder.c_str(), 0, 0, &status) == 0 && (status.stx_attributes_mask & STATX_ATTR_APPEND) != 0)
        return (status.stx_attributes & STATX_ATTR_APPEND) != 0;
    const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    const bool asked = opened >= 0 && ::ioctl(opened, FS_IOC_GETFLAGS, &flags) == 0;
    if (opened >= 0)
        ::close(opened);
    return asked && (flags & FS_APPEND_FL) != 0;
#else
    return false;
#endif
}

/// Whether `file` is now in `place`, and the file that was there under `file`'s name, both in one step. Where the file system cannot
/// (ENOSYS, EINVAL, EOPNOTSUPP), they are not, and `error` is empty. Any other refusal, such as the EPERM of a folder with the sticky
/// bit where the file is another user's, refuses a rename there as well, and `error` tells it.
bool exchanged(const std::string& file, const std::string& place, std::error_code& error)
{
    error.clear();
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
        error = lastError();
#endif
    return false;
}

/// Puts the names in `place`'s folder on disk, so that a file renamed there outlives a power cut. A file system that cannot sync a
/// folder (EINVAL) keeps its names as it does, and so does a folder that its user may write but not read, and so cannot open.
std::error_code folderSynced(const std::filesystem::path& place)
{
    const int folder = ::open(folderOf(place).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno == EACCES ? std::error_code() : lastError();
    const std::error_code error = ::fsync(folder) == 0 || errno == EINVAL ? std::error_code() : lastError();
    ::close(folder);
    return error;
}

/// The terminal's keys Ctrl+C and Ctrl+\, a logout, and the end of a session or a job.
constexpr int stopSignals[]{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t stopSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : stopSignals)
        sigaddset(&set, signal);
    return set;
}

/// What takes a commit back: the old file's second name, or "" where there was none, and the place with the new file that took it.
struct Commit
{
    const char* kept = "";
    const char* place = "";
    dev_t device = 0;
    ino_t inode = 0;
};

/// Puts the old file back in its place, or takes the new one away where there was none, unless the place is seen to hold a file that
/// another run saved there since, which stays, and the old one's second name goes. A look at the place that fails tells no such thing,
/// and the old file goes back all the same. By stat, rename and unlink alone, which a signal handler may call.
void undo(const Commit& commit)
{
    struct stat place = {};
    const bool looked = ::stat(commit.place, &place) == 0;
    const bool savedSince = looked && (place.st_dev != commit.device || place.st_ino != commit.inode);
    if (*commit.kept != '\0')
        savedSince ? ::unlink(commit.kept) : ::rename(commit.kept, commit.place);
    else if (looked && !savedSince)
        ::unlink(commit.place);
}

/// Whether a save lives, of which the program holds one at a time: the thread that saves, which alone takes a stop signal while the
/// save lives, what each did before, and the commit to undo are that save's.
std::atomic<bool> saving = false;
pthread_t savingThread;
struct sigaction formerActions[std::size(stopSignals)] = {};
/// What a stop signal undoes while `commit` runs `then`, and nothing otherwise: see UndoneBySignal.
Commit undoneBySignal;
/// Whether a stop signal undid that during this save, which a handler of the program's own may outlive.
volatile std::sig_atomic_t takenBack = 0;

/// A stop signal that comes while a save lives. The kernel gives it to any thread that does not hold it back, which passes it on to
/// the saving thread, where it waits while the save holds it back, and then undoes what it must before it comes as it would have.
void stopped(int signal)
{
    if (pthread_equal(pthread_self(), savingThread) == 0) {
        pthread_kill(savingThread, signal);
        return;
    }
    undo(undoneBySignal);
    takenBack = 1;
    sigaction(signal, &formerActions[std::ranges::find(stopSignals, signal) - std::begin(stopSignals)], nullptr);
    std::raise(signal); // which comes once the handler returns, so that the exit status tells it
}

/// While it lives, a stop signal undoes the commit before it stops the program as it would have.
class UndoneBySignal
{
public:
    UndoneBySignal(const Commit& commit, const sigset_t& formerMask)
    {
        undoneBySignal = commit;
        pthread_sigmask(SIG_SETMASK, &formerMask, nullptr);
    }

    ~UndoneBySignal()
    {
        const sigset_t stop = stopSignalSet();
        pthread_sigmask(SIG_BLOCK, &stop, nullptr);
        undoneBySignal = {};
    }

    Q_DISABLE_COPY_MOVE(UndoneBySignal)
};

} // namespace

FileReplacement::FileReplacement(const QString& path, QByteArrayView content) : m_held(path), m_path(path)
{
    std::error_code error;
    const std::filesystem::path place = placeOf(QFile::encodeName(path).toStdString(), error);
    if (error)
        throw cannotSave(path, error);
    if (place.empty())
        throw cannotSave(path, "it is not an ordinary file");
    // The new file takes the old one's place, which must not happen to a device, a pipe or a socket, nor to a file that its user may
    // not write: read-only means kept. The kernel's own way through the links leads to the place, unless a link's text names no file.
    struct stat old = {};
    const bool existed = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (!existed && errno != ENOENT) // a look that tells nothing of the file there, or is refused the way, as through a protected link
        throw cannotSave(path, lastError());
    if (existed) {
        struct stat named = {};
        if (!S_ISREG(old.st_mode) || ::stat(place.c_str(), &named) != 0 || named.st_dev != old.st_dev || named.st_ino != old.st_ino)
            throw cannotSave(path, "it is not an ordinary file");
        // The kernel's judgement for the effective ids, which lets root write any file; an open for writing would tell watchers of
        // the file that it changed.
        if (::faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) != 0)
            throw cannotSave(path, lastError());
    }
    if (letsNoNameGo(folderOf(place)))
        throw cannotSave(path, std::make_error_code(std::errc::operation_not_permitted));
    m_place = place.string();
    // Where it replaces a file, the new one keeps what the old one's owner gave it, so that those who shared it still open it.
    m_newFile = writeBeside(
                    place, [&content](int file) { return writeAll(file, content); }, existed ? &old : nullptr, error)
                    .string();
    if (error)
        throw cannotSave(path, error);
}

FileReplacement::~FileReplacement()
{
    if (!m_newFile.empty())
        ::unlink(m_newFile.c_str());
}

struct stat FileReplacement::commit(const std::function<void()>& then)
{
    struct stat written = {};
    if (::stat(m_newFile.c_str(), &written) != 0)
        throw cannotSave(m_path, lastError());
    // Until its folder is synced and `then` is done, the old file has a second name beside it, under which it can take its place
    // again.
    std::string kept;
    std::error_code error;
    const bool existed = std::filesystem::exists(m_place, error);
    if (error) // a look that fails tells nothing of the old file, which must not be lost
        throw cannotSave(m_path, error);
    if (existed) {
        if (exchanged(m_newFile, m_place, error)) {
            kept = std::exchange(m_newFile, {});
        } else {
            if (!error) // the file system has no exchange
                kept = secondName(m_place, error).string();
            if (error)
                throw cannotSave(m_path, error);
        }
    }
    if (!m_newFile.empty() && ::rename(m_newFile.c_str(), m_place.c_str()) != 0) {
        error = lastError();
        if (!kept.empty())
            ::unlink(kept.c_str());
        throw cannotSave(m_path, error);
    }
    m_newFile.clear();
    const Commit commit{kept.c_str(), m_place.c_str(), written.st_dev, written.st_ino};
    try {
        if (const std::error_code unsynced = folderSynced(m_place))
            throw cannotSave(m_path, unsynced);
        if (then) {
            const UndoneBySignal undone(commit, m_held.former());
            then();
        }
    } catch (...) {
        undo(commit);
        throw;
    }
    if (takenBack != 0) // and the program's own handler returned
        throw cannotSave(m_path, "a stop signal took it back");
    if (!kept.empty())
        ::unlink(kept.c_str());
    return written;
}

FileReplacement::SignalsHeld::SignalsHeld(const QString& path)
{
    // A second save would take the first one's handlers for what was there before, and a wait for the first would never end where
    // it is the save inside a save.
    if (saving.exchange(true))
        throw cannotSave(path, "another save is still under way");
    const sigset_t stop = stopSignalSet();
    pthread_sigmask(SIG_BLOCK, &stop, &m_former);
    savingThread = pthread_self();
    takenBack = 0;
    struct sigaction held = {};
    held.sa_handler = stopped;
    held.sa_mask = stop; // so that one runs at a time
    held.sa_flags = SA_RESTART;
    for (std::size_t at = 0; at < std::size(stopSignals); ++at) {
        sigaction(stopSignals[at], nullptr, &formerActions[at]);
        if (formerActions[at].sa_handler != SIG_IGN) // which stays ignored
            sigaction(stopSignals[at], &held, nullptr);
    }
    // A file size limit fails the write, with its reason, rather than end the program with part of a file beside the old one.
    struct sigaction ignored = {};
    ignored.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignored, &m_fileSizeLimit);
}

FileReplacement::SignalsHeld::~SignalsHeld()
{
    sigaction(SIGXFSZ, &m_fileSizeLimit, nullptr);
    for (std::size_t at = 0; at < std::size(stopSignals); ++at)
        sigaction(stopSignals[at], &formerActions[at], nullptr);
    pthread_sigmask(SIG_SETMASK, &m_former, nullptr);
    saving = false;
}

// Preloaded into the program, this makes every folder behave as one on a FAT or exFAT stick that the kernel's drivers mount with a
// mask of 022: a file shows the mode 0644 once it is opened to be made, whatever mode it was made with, a mode that changes its read or
// execute bits is refused with EPERM, and so is another owner or group.

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr mode_t shown = 0644;

/// Whether the mode keeps the file's read and execute bits, as the drivers let a mode change its write bits alone.
bool showsAlike(const struct stat& file, mode_t mode)
{
    if (((file.st_mode ^ mode) & 0555) == 0)
        return true;
    errno = EPERM;
    return false;
}

} // namespace

extern "C" {

int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    const int file = static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
    if (file >= 0 && (flags & O_CREAT) != 0)
        ::syscall(SYS_fchmod, file, shown);
    return file;
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return openat(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

int fchmod(int file, mode_t mode)
{
    struct stat status = {};
    return ::fstat(file, &status) == 0 && showsAlike(status, mode) ? static_cast<int>(::syscall(SYS_fchmod, file, mode)) : -1;
}

int chmod(const char* path, mode_t mode)
{
    struct stat status = {};
    return ::stat(path, &status) == 0 && showsAlike(status, mode) ? static_cast<int>(::syscall(SYS_fchmodat, AT_FDCWD, path, mode)) : -1;
}

int fchown(int file, uid_t owner, gid_t group)
{
    struct stat status = {};
    if (::fstat(file, &status) != 0)
        return -1;
    if ((owner != static_cast<uid_t>(-1) && owner != status.st_uid) || (group != static_cast<gid_t>(-1) && group != status.st_gid)) {
        errno = EPERM;
        return -1;
    }
    return 0;
}
}

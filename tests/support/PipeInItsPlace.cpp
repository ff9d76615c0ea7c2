// Preloaded into the program, this puts a named pipe in the place of the file that PIPE_IN_PLACE_OF names as the program first opens
// it, after any look at it, as another program could between the look and the open. Where PIPE_HOLDS is set, the pipe holds that text,
// and the program keeps an end of it open for writing, so that the text stays in the pipe until someone reads it.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

int openedAt(int folder, const char* path, int flags, va_list rest)
{
    const auto mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : mode_t{0};
    static std::atomic<bool> done = false;
    const char* named = std::getenv("PIPE_IN_PLACE_OF");
    if (named && std::strcmp(path, named) == 0 && !done.exchange(true)) {
        ::unlink(path);
        ::mkfifo(path, S_IRUSR | S_IWUSR);
        if (const char* held = std::getenv("PIPE_HOLDS")) {
            const auto writer = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, O_RDWR | O_NONBLOCK | O_CLOEXEC));
            if (::write(writer, held, std::strlen(held)) < 0)
                std::abort();
        }
    }
    return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int opened = openedAt(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return opened;
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int opened = openedAt(folder, path, flags, rest);
    va_end(rest);
    return opened;
}
}

// Preloaded into the program, this makes every folder behave as one on a FAT or exFAT stick does: no file gets a second name by a
// hard link, and no two names are exchanged in one step. Built with EXCHANGE_ALONE, it takes the exchange alone away, as a file system
// that has hard links and no exchange does.

#include <cerrno>

extern "C" {

#ifndef EXCHANGE_ALONE
int link(const char* /*existing*/, const char* /*name*/)
{
    errno = EPERM;
    return -1;
}

int linkat(int /*existingFolder*/, const char* /*existing*/, int /*folder*/, const char* /*name*/, int /*flags*/)
{
    errno = EPERM;
    return -1;
}
#endif

int renameat2(int /*fromFolder*/, const char* /*from*/, int /*toFolder*/, const char* /*to*/, unsigned int /*flags*/)
{
    errno = EINVAL;
    return -1;
}
}

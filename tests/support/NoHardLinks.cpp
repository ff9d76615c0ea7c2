// Preloaded into the program, this makes every folder behave as one on a FAT or exFAT stick does: no file gets a second name by a
// hard link, and no two names are exchanged in one step (EINVAL, as Linux tells a file system without the exchange). Built with
// EXCHANGE_ALONE, it takes the exchange alone away, as a file system that has hard links and no exchange does, which may answer
// EOPNOTSUPP.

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
#ifdef EXCHANGE_ALONE
    errno = EOPNOTSUPP;
#else
    errno = EINVAL;
#endif
    return -1;
}
}

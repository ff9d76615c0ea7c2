#include <host/FileLikeness.h>

#include <unistd.h>
#ifdef __linux__
#include <endian.h>
#include <linux/limits.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr mode_t ownersAlone = S_IRUSR | S_IWUSR;

/// Gives the file the mode where the file system keeps modes, and has a call to set one, which FAT through FUSE may not.
bool modeSet(int file, mode_t mode, bool modesKept)
{
    return ::fchmod(file, mode) == 0 || errno == ENOSYS || errno == EOPNOTSUPP || !modesKept;
}

/// Whether a change of owner or group that gave `result` leaves the file as the saver may: done, or refused as the saver may not give
/// it (EPERM), as the file system cannot hold the id (EINVAL, as in a user namespace), or as it keeps no owners.
bool ownerSet(int result, bool modesKept)
{
    return result == 0 || errno == EPERM || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || !modesKept;
}

#ifdef __linux__
/// Gives the list's entry for the file's own group the rights of its entry for others, and tells whether the list has a mask. The list
/// is as its attribute holds it: a header of version 2, then entries of a tag, the rights and an id, of two, two and four bytes, each
/// little-endian, as the rights are copied.
bool ownGroupTakesOthers(std::vector<char>& list)
{
    char* ownGroup = nullptr;
    posix_acl_xattr_entry others = {};
    bool masked = false;
    for (std::size_t at = sizeof(posix_acl_xattr_header); at + sizeof others <= list.size(); at += sizeof others) {
        posix_acl_xattr_entry entry = {};
        std::memcpy(&entry, list.data() + at, sizeof entry);
        switch (le16toh(entry.e_tag)) {
        case ACL_GROUP_OBJ: ownGroup = list.data() + at; break;
        case ACL_OTHER: others = entry; break;
        case ACL_MASK: masked = true; break;
        default: break;
        }
    }
    if (ownGroup != nullptr)
        std::memcpy(ownGroup + offsetof(posix_acl_xattr_entry, e_perm), &others.e_perm, sizeof others.e_perm);
    return masked;
}
#endif

/// Gives `file` the access list of the file at `place`, or none where that has none, and where `groupKept` is false, with the entry for
/// its own group as ownGroupTakesOthers gives it; `masked` then tells whether the list has a mask. A file system that has no such lists,
/// or keeps no modes, needs none.
bool accessListSet(int file, const std::filesystem::path& place, bool groupKept, bool modesKept, bool& masked)
{
#ifdef __linux__
    constexpr const char* name = "system.posix_acl_access";
    std::vector<char> list(XATTR_SIZE_MAX);
    const auto size = ::getxattr(place.c_str(), name, list.data(), list.size());
    if (size >= 0) {
        list.resize(static_cast<std::size_t>(size));
        masked = !groupKept && ownGroupTakesOthers(list);
    }
    if (size >= 0 ? ::fsetxattr(file, name, list.data(), list.size(), 0) == 0 : errno == ENODATA && ::fremovexattr(file, name) == 0)
        return true;
    return errno == ENODATA || errno == EOPNOTSUPP || !modesKept;
#else
    return true;
#endif
}

} // namespace

bool takesAfter(int file, const std::filesystem::path& place, const struct stat* old)
{
    // A file system that keeps the modes that its files are given shows a file just made with no more than that, of which the umask
    // only takes. One that keeps none shows every file alike, and refuses a mode that it does not show: FAT and exFAT mounted with a
    // mask, or through FUSE for all users, where every file is the mount's user's.
    struct stat made = {};
    const bool modesKept = ::fstat(file, &made) != 0 || (made.st_mode & 07777 & ~ownersAlone) == 0;
    if (old == nullptr)
        return modeSet(file, ownersAlone, modesKept);
    // The group and the owner, then the list, then the mode, which a change of owner clears of its set-id bits, which setting the list
    // may clear of its set-group-id bit, and which sets the list's mask, or its entry for the file's own group where it has no mask.
    if (!ownerSet(::fchown(file, static_cast<uid_t>(-1), old->st_gid), modesKept) ||
        !ownerSet(::fchown(file, old->st_uid, static_cast<gid_t>(-1)), modesKept))
        return false;
    struct stat given = {};
    bool masked = false;
    if (::fstat(file, &given) != 0 || !accessListSet(file, place, given.st_gid == old->st_gid, modesKept, masked))
        return false;
    mode_t mode = old->st_mode & 07777;
    if (given.st_uid != old->st_uid)
        mode &= ~S_ISUID;
    if (given.st_gid != old->st_gid) {
        mode &= ~S_ISGID;
        if (!masked)
            mode = (mode & ~S_IRWXG) | (mode & S_IRWXO) << 3;
    }
    return modeSet(file, mode, modesKept);
}

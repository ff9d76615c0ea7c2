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
#include <optional>
#include <vector>

namespace {

constexpr mode_t ownersAlone = S_IRUSR | S_IWUSR;

/// Gives the file the mode where the file system keeps modes, and has a call to set one, which FAT through FUSE may not.
bool modeSet(int file, mode_t mode, bool modesKept)
{
    return ::fchmod(file, mode) == 0 || errno == ENOSYS || errno == EOPNOTSUPP || !modesKept;
}

/// Whether the file system keeps the modes that its files are given. One that does shows a file just made with no more than reading
/// and writing for its owner, of which the umask only takes. One that keeps none shows every file alike, and refuses a mode that it
/// does not show: FAT and exFAT mounted with a mask, or through FUSE for all users, where every file is the mount's user's.
bool keepsModes(int file)
{
    struct stat made = {};
    return ::fstat(file, &made) != 0 || (made.st_mode & 07777 & ~ownersAlone) == 0;
}

/// Gives the file the owner and the group, of which -1 keeps its own, and tells whether that leaves the file as the saver may: given,
/// or refused as the saver may not give them (EPERM), as the file system cannot hold the id (EINVAL, as in a user namespace), or as
/// it keeps no owners.
bool ownerSet(int file, uid_t owner, gid_t group, bool modesKept)
{
    return ::fchown(file, owner, group) == 0 || errno == EPERM || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || !modesKept;
}

#ifdef __linux__
/// Where the list's entry of the tag starts, or nothing where it has none. The list is as its attribute holds it: a header of version
/// 2, then entries of a tag, the rights and an id, of two, two and four bytes, each little-endian, as the rights are copied.
std::optional<std::size_t> entryOf(const std::vector<char>& list, int tag)
{
    for (std::size_t at = sizeof(posix_acl_xattr_header); at + sizeof(posix_acl_xattr_entry) <= list.size();
         at += sizeof(posix_acl_xattr_entry)) {
        posix_acl_xattr_entry entry = {};
        std::memcpy(&entry, list.data() + at, sizeof entry);
        if (le16toh(entry.e_tag) == tag)
            return at;
    }
    return std::nullopt;
}

/// Whether the list has a mask, which the group bits of a file's mode then are.
bool hasMask(const std::vector<char>& list)
{
    return entryOf(list, ACL_MASK).has_value();
}

/// Gives the list's entry for the file's own group the rights of its entry for others, or none where it has none.
void ownGroupTakesOthers(std::vector<char>& list)
{
    posix_acl_xattr_entry others = {};
    if (const std::optional<std::size_t> at = entryOf(list, ACL_OTHER))
        std::memcpy(&others, list.data() + *at, sizeof others);
    if (const std::optional<std::size_t> ownGroup = entryOf(list, ACL_GROUP_OBJ))
        std::memcpy(list.data() + *ownGroup + offsetof(posix_acl_xattr_entry, e_perm), &others.e_perm, sizeof others.e_perm);
}
#endif

/// Gives `file` the access list of the file at `place`, or none where that has none, and where `groupKept` is false, with the entry for
/// its own group as ownGroupTakesOthers gives it. `masked` tells whether the list given has a mask. A file system that has no such
/// lists, or keeps no modes, needs none.
bool accessListSet(int file, const std::filesystem::path& place, bool groupKept, bool modesKept, bool& masked)
{
#ifdef __linux__
    constexpr const char* name = "system.posix_acl_access";
    std::vector<char> list(XATTR_SIZE_MAX);
    const auto size = ::getxattr(place.c_str(), name, list.data(), list.size());
    if (size >= 0) {
        list.resize(static_cast<std::size_t>(size));
        masked = hasMask(list);
        if (!groupKept)
            ownGroupTakesOthers(list);
    }
    if (size >= 0 ? ::fsetxattr(file, name, list.data(), list.size(), 0) == 0 : errno == ENODATA && ::fremovexattr(file, name) == 0)
        return true;
    return errno == ENODATA || errno == EOPNOTSUPP || !modesKept;
#else
    return true;
#endif
}

} // namespace

bool becomesItsOwnersAlone(int file)
{
    return modeSet(file, ownersAlone, keepsModes(file));
}

bool takesAfter(int file, const std::filesystem::path& place, const struct stat& old)
{
    const bool modesKept = keepsModes(file);
    // The group and the owner, then the list, then the mode, which a change of owner clears of its set-id bits, which setting the list
    // may clear of its set-group-id bit, and which sets the list's mask, or its entry for the file's own group where it has no mask.
    if (!ownerSet(file, static_cast<uid_t>(-1), old.st_gid, modesKept) || !ownerSet(file, old.st_uid, static_cast<gid_t>(-1), modesKept))
        return false;
    struct stat given = {};
    bool masked = false;
    if (::fstat(file, &given) != 0 || !accessListSet(file, place, given.st_gid == old.st_gid, modesKept, masked))
        return false;
    mode_t mode = old.st_mode & 07777;
    if (given.st_uid != old.st_uid)
        mode &= ~S_ISUID;
    if (given.st_gid != old.st_gid) {
        mode &= ~S_ISGID;
        if (!masked)
            mode = (mode & ~S_IRWXG) | (mode & S_IRWXO) << 3;
    }
    return modeSet(file, mode, modesKept);
}

#include "FileWriting.h"

#include "FloatFault.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason)
{
    throw FileWriteError("cannot write '" + path + "': " + reason);
}

std::vector<std::uint8_t> EncodeFor(const std::string& path,
                                    const std::function<std::vector<std::uint8_t>()>& encode)
{
    try {
        return encode();
    } catch (const FloatFault&) {
        throw;
    } catch (const std::exception& error) {
        Fail(path, error.what());
    }
}

// What is at Path before it is replaced. A link there is replaced, not
// followed, and what it points to is never touched.
struct Target {
    bool Exists = false;  // a file, a link or anything else
    bool IsFile = false;  // a regular file, whose Status is known
    struct stat Status {};
};

// Whether the caller may write the file at Path, as cp would judge it.
// access() answers for the effective user, with ACLs and read-only file
// systems; but root passes every write test, so for root a file with no
// write bit at all counts as one the user marked read-only.
bool MayWrite(const std::string& path, const struct stat& status)
{
    if (::geteuid() == 0)
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// A device (/dev/null, a terminal), a FIFO or a socket: something a file
// must never take the place of. Replacing /dev/null would break every
// program on the machine that writes to it; a FIFO or a socket is some
// other program's way in.
bool IsSpecialFile(mode_t mode)
{
    return S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

// Looks at Path without following a link there. Fails for a name that
// cannot be looked up (too long, a folder on the way that cannot be
// searched, a link that points to itself), for a special file there or
// where a link there leads (/dev/stdout is such a link), and for a file the
// caller may not write; a missing name is a new file.
Target InspectTarget(const std::string& path)
{
    Target target;
    if (::lstat(path.c_str(), &target.Status) != 0) {
        if (errno == ENOENT)
            return target;
        Fail(path, std::strerror(errno));
    }
    target.Exists = true;
    if (S_ISLNK(target.Status.st_mode)) {
        // The link is replaced, but one that never leads anywhere (a loop)
        // is most likely a mistake, and any program opening it would fail.
        struct stat pointed {};
        if (::stat(path.c_str(), &pointed) != 0) {
            if (errno != ENOENT)
                Fail(path, std::strerror(errno));
        } else if (IsSpecialFile(pointed.st_mode)) {
            Fail(path, "not a regular file");
        }
        return target;
    }
    if (IsSpecialFile(target.Status.st_mode))
        Fail(path, "not a regular file");
    target.IsFile = S_ISREG(target.Status.st_mode);
    if (target.IsFile && !MayWrite(path, target.Status))
        Fail(path, "permission denied");
    return target;
}

// A new, empty file with a unique name in the folder of Path, created
// exclusively, so no existing file or link is followed or replaced. The name
// is short and fixed in length, so even a 255-byte Path has room beside it.
// Until Commit, the file is removed when this object ends, on every way out.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& path)
    {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        name_ = (folder.empty() ? std::filesystem::path(".") : folder) / ".helicoid-XXXXXX";
        descriptor_ = ::mkstemp(name_.data());
        if (descriptor_ < 0)
            Fail(path, std::strerror(errno));
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!committed_)
            ::unlink(name_.c_str());
    }

    int Descriptor() const { return descriptor_; }

    // Closes the file; 0, or the error number.
    int Close()
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

    // Puts the closed file in Path's place; 0, or the error number.
    int MoveTo(const std::string& path)
    {
        if (std::rename(name_.c_str(), path.c_str()) != 0)
            return errno;
        committed_ = true;
        return 0;
    }

private:
    std::string name_;
    int descriptor_ = -1;
    bool committed_ = false;
};

// The new file takes what the user set on the one it replaces: its
// permission bits, and its owner and group as far as the caller may set
// them (root all of it, another user a group of theirs). A new name gets the
// usual permissions, which mkstemp's private ones are not. 0, or the error
// number.
int TakeOverSettings(int descriptor, const Target& target)
{
    if (!target.IsFile) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(descriptor, 0666 & ~mask) == 0 ? 0 : errno;
    }
    const struct stat& old = target.Status;
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 &&
        ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not allowed: the new file keeps the caller's group.
    }
    return ::fchmod(descriptor, old.st_mode & 0777) == 0 ? 0 : errno;
}

// How many bytes go to the file between two calls of WhileWriting: a few
// milliseconds of a disk's work.
constexpr std::size_t WriteChunk = 1024 * 1024;

// Writes all of Bytes, calling WhileWriting (if any) before each chunk; 0,
// or the error number of what failed. What WhileWriting throws passes on.
int WriteAll(int descriptor, const std::vector<std::uint8_t>& bytes,
             const std::function<void()>& whileWriting)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (whileWriting)
            whileWriting();
        const std::size_t chunk = std::min(WriteChunk, bytes.size() - done);
        const ssize_t written = ::write(descriptor, bytes.data() + done, chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Writes Bytes to a temporary file and puts it in Path's place; on any
// failure, and when WhileWriting throws, the temporary file is removed and
// Path is left as it was.
void ReplaceWith(const std::string& path, const std::vector<std::uint8_t>& bytes,
                 const std::function<void()>& whileWriting)
{
    const Target target = InspectTarget(path);
    TemporaryFile file(path);
    int error = TakeOverSettings(file.Descriptor(), target);
    if (error == 0)
        error = WriteAll(file.Descriptor(), bytes, whileWriting);
    // An existing file is only replaced by one that is safely on disk.
    if (error == 0 && target.Exists && ::fsync(file.Descriptor()) != 0)
        error = errno;
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    // The last moment a stop leaves Path as it was.
    if (error == 0 && whileWriting)
        whileWriting();
    if (error == 0)
        error = file.MoveTo(path);
    if (error != 0)
        Fail(path, std::strerror(error));
}

}  // namespace

void WriteFileBytes(const std::string& path,
                    const std::function<std::vector<std::uint8_t>()>& encode,
                    const std::function<void()>& whileWriting)
{
    const std::vector<std::uint8_t> bytes = EncodeFor(path, encode);
    // Every failure of the file system is reported through the error
    // numbers above; what is left (no memory for a name, say) is turned into
    // a FileWriteError here, after the temporary file has been removed. What
    // WhileWriting throws, no std::exception, passes unchanged.
    try {
        ReplaceWith(path, bytes, whileWriting);
    } catch (const FileWriteError&) {
        throw;
    } catch (const std::exception& error) {
        Fail(path, error.what());
    }
}

void CheckFileTarget(const std::string& path)
{
    InspectTarget(path);
}

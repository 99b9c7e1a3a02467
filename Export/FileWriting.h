#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A file that could not be written; what() names the file and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one writer of every file: writes the bytes Encode returns to Path.
// Encode runs first; an exception from it other than FloatFault becomes a
// FileWriteError with its text as the reason, a FloatFault passes unchanged,
// and so does an exception that is no std::exception (a request to stop).
// The bytes go to a new temporary file with a unique name beside Path,
// which is renamed to Path only once it is complete: a failure never leaves
// a half-written Path nor a temporary file, and no other file is touched.
// A file at Path is replaced by a new one (a new inode: other hard links to
// it keep the old contents) that takes its permission bits, and its owner
// and group as far as the caller may set them; a file the caller may not
// write is refused with the reason "permission denied", even in a folder
// the caller may write (for root: a file with no write bit at all). A link
// at Path is replaced, not followed, unless it cannot be resolved at all (a
// loop). A device (/dev/null), a FIFO or a socket at Path, or where a link
// there leads, is refused as "not a regular file", never replaced. Every
// failure of the writing itself, about Path, the temporary file or the
// folder (no memory included), is a FileWriteError whose text names Path as
// given and the reason. WhileWriting, when given, is called between chunks
// of a megabyte and once more before the file takes Path's place: what it
// throws (a request to stop, no std::exception) passes unchanged, and the
// temporary file is removed.
void WriteFileBytes(const std::string& path,
                    const std::function<std::vector<std::uint8_t>()>& encode,
                    const std::function<void()>& whileWriting = {});

// Throws the FileWriteError that WriteFileBytes would give for Path before
// anything is encoded: a name that cannot be looked up, no regular file
// there, a file the caller may not write. A missing name passes: it is a
// new file.
void CheckFileTarget(const std::string& path);

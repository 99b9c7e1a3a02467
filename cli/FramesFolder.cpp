/*
 * Checks a frames directory before a run, and after it finds frame files left by an earlier,
 * longer run. A name counts as a frame only if re-rendering its number through
 * CliPassHost::FramePath gives back the same name, so reading and writing agree on one spelling.
 * FindStaleFrames counts the files numbered above the last one written and keeps the lowest and
 * highest. StaleFramesWarning turns that into one sentence, or an empty string when there are
 * none.
 */
#include "FramesFolder.h"

#include "CliPassHost.h"
#include "ImageFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/stat.h>

namespace {

// The number of a frame file named as CliPassHost names it, or nothing.
std::optional<int> FrameNumber(const std::string& name)
{
    constexpr std::string_view prefix = "frame-";
    constexpr std::string_view suffix = ".png";
    // The shortest name that can match is the prefix, four digits and the suffix, as in
    // "frame-0001.png".
    if (name.size() < prefix.size() + 4 + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return std::nullopt;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most keeps stoi within int range, since 999999999 is below 2^31.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(digits);
    // Only the one spelling the host writes: frame-00082.png is no frame.
    if (number < 1 || CliPassHost::FramePath("", number) != "/" + name)
        return std::nullopt;
    return number;
}

std::string FrameName(int number)
{
    // Drops the leading "/" that the empty directory leaves.
    return CliPassHost::FramePath("", number).substr(1);
}

}  // namespace

void CheckFramesFolder(const std::string& dir)
{
    struct stat status {};
    std::string reason;
    // A missing directory gets its own wording; any other stat failure is reported in the system's
    // words.
    if (::stat(dir.c_str(), &status) != 0)
        reason = errno == ENOENT ? "no such directory" : std::strerror(errno);
    else if (!S_ISDIR(status.st_mode))
        reason = "it is a file, not a directory";
    else
        return;
    throw FileWriteError("cannot write frames into '" + dir + "': " + reason);
}

StaleFrames FindStaleFrames(const std::string& dir, int lastWritten)
{
    StaleFrames stale;
    std::error_code error;
    // With the error_code overloads, a directory that cannot be opened or read ends the loop
    // without throwing and returns what was counted so far.
    for (std::filesystem::directory_iterator entry(dir, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<int> number = FrameNumber(entry->path().filename().string());
        // Frames at or below lastWritten were overwritten by this run. With lastWritten 40 and
        // files 1 to 81 present, Count is 41, First 41 and Last 81.
        if (!number || *number <= lastWritten)
            continue;
        // The first match sets First directly, since there is no earlier value to compare it with.
        stale.First = stale.Count == 0 ? *number : std::min(stale.First, *number);
        stale.Last = std::max(stale.Last, *number);
        ++stale.Count;
    }
    return stale;
}

std::string StaleFramesWarning(const std::string& dir, const StaleFrames& stale)
{
    if (stale.Count == 0)
        return {};
    const std::string frames = stale.Count == 1
                                   ? "1 frame of an earlier run, " + FrameName(stale.First)
                                   : std::to_string(stale.Count) + " frames of an earlier run, " +
                                         FrameName(stale.First) + " to " + FrameName(stale.Last);
    return "'" + dir + "' still holds " + frames + "; " +
           (stale.Count == 1 ? "it was" : "they were") + " left in place, so the sequence is mixed";
}

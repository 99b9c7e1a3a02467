/*
 * Tests how frame output checks its target folder and spots frames left from an earlier run. The
 * fixture makes a fresh directory per process under the test temp directory and deletes it
 * afterwards. FolderError turns CheckFramesFolder's FileWriteError into its message, so each
 * path's verdict compares as a plain string. The second test fills the directory with frame-like
 * names and checks which ones FindStaleFrames counts above a given last frame and how
 * StaleFramesWarning words them.
 */
#include "FramesFolder.h"

#include "ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FramesFolderTest : public ::testing::Test {
protected:
    FramesFolderTest()
    {
        // The process id keeps concurrent test processes apart, and remove_all clears anything
        // left under the same name before the directory is recreated.
        dir = fs::path(::testing::TempDir()) / ("FramesFolderTest-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FramesFolderTest() override { fs::remove_all(dir); }

    void Touch(const std::string& name) { std::ofstream(dir / name) << ""; }

    fs::path dir;
};

// What CheckFramesFolder says of a name, or "usable".
std::string FolderError(const fs::path& path)
{
    try {
        CheckFramesFolder(path.string());
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return "usable";
}

TEST_F(FramesFolderTest, OnlyADirectoryIsUsedAndEveryOtherNameIsAWriteError)
{
    Touch("file");
    // A relative link named loop that points at loop resolves to itself, so following it fails
    // with the system's loop error; link points back at dir and must count as usable.
    fs::create_symlink("loop", dir / "loop");
    fs::create_directory_symlink(dir, dir / "link");
    struct Case {
        fs::path path;
        const char* reason;  // nullptr: usable
    };
    // Apart from the first two reasons, these are the system's own error texts, so the rows depend
    // on them; 256 characters exceed the usual 255-byte limit for one name.
    const Case cases[] = {
        {dir, nullptr},
        {dir / "link", nullptr},
        {dir / "missing", "no such directory"},
        {dir / "file", "it is a file, not a directory"},
        {dir / "loop", "Too many levels of symbolic links"},
        {dir / "file" / "frames", "Not a directory"},
        {dir / std::string(256, 'd'), "File name too long"},
    };
    for (const Case& row : cases) {
        // Cut to 20 characters so the 256-character name does not flood the trace.
        SCOPED_TRACE(row.path.filename().string().substr(0, 20));
        EXPECT_EQ(FolderError(row.path),
                  row.reason ? "cannot write frames into '" + row.path.string() + "': " + row.reason
                             : "usable");
    }
}

// Only the names the tool writes count, and only above this run's last frame.
TEST_F(FramesFolderTest, StaleFramesAreThoseNamedAsFramesBeyondTheLastWritten)
{
    for (const char* name : {"frame-0001.png", "frame-0002.png", "frame-0003.png", "frame-0040.png",
                             "frame-10000.png", "frame-00041.png", "frame-0042.png.tmp",
                             "frame-abcd.png", "frame-0000.png", "frame-043.png", "notes.png"})
        Touch(name);

    // With 2 as the last frame, 0001 and 0002 belong to this run; of the rest only 0003, 0040 and
    // 10000 count, so the range runs from 3 to 10000.
    const StaleFrames stale = FindStaleFrames(dir.string(), 2);
    EXPECT_EQ(stale.Count, 3);
    EXPECT_EQ(stale.First, 3);
    EXPECT_EQ(stale.Last, 10000);
    EXPECT_EQ(StaleFramesWarning("out", stale),
              "'out' still holds 3 frames of an earlier run, frame-0003.png to frame-10000.png; "
              "they were left in place, so the sequence is mixed");

    const StaleFrames one = FindStaleFrames(dir.string(), 40);
    EXPECT_EQ(one.Count, 1);
    EXPECT_EQ(StaleFramesWarning("out", one),
              "'out' still holds 1 frame of an earlier run, frame-10000.png; it was left in "
              "place, so the sequence is mixed");

    EXPECT_EQ(FindStaleFrames(dir.string(), 10000).Count, 0);
    EXPECT_EQ(StaleFramesWarning("out", {}), "");
    EXPECT_EQ(FindStaleFrames((dir / "missing").string(), 0).Count, 0) << "nothing to read";
}

}  // namespace

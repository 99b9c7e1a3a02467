/*
 * Tests how pictures are written to disk. The format is chosen from a path's extension, and a
 * write encodes the bytes into a separate file that takes the target's place only at the end. The
 * tests set up paths that cannot be written, special files, links, protected files and stopped
 * writes. Each case checks the FileWriteError text and that the folder afterwards holds only what
 * it held before, or the finished file. Each fixture test works in its own emptied folder under
 * the test temporary directory, and AsOrdinaryUser drops root to nobody where the mode bits must
 * decide.
 */
#include "ImageFile.h"

#include "FloatFault.h"
#include "ImageEncoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ImageFileTest, FormatFollowsTheExtension)
{
    struct Case {
        const char* path;
        std::optional<ImageFormat> format;
    };
    // Only the file name's last extension counts, in any letter case. "dir.png/out" has no
    // extension in its file name, "out.png.tmp" ends in .tmp, and .jpg is no known format.
    const Case cases[] = {
        {"out.png", ImageFormat::Png},   {"dir/OUT.PNG", ImageFormat::Png},
        {"a.b.bmp", ImageFormat::Bmp},   {"x.Ppm", ImageFormat::Ppm},
        {"screw.GIF", ImageFormat::Gif}, {"a.svg", ImageFormat::Svg},
        {"a.pdf", ImageFormat::Pdf},     {"out.jpg", std::nullopt},
        {"out", std::nullopt},           {"dir.png/out", std::nullopt},
        {"out.png.tmp", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ImageFormatOf(row.path), row.format);
    }
}

class ImageFileWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps concurrent test processes apart. remove_all first clears anything
        // left under that name, so every test starts in an empty folder.
        dir = fs::path(::testing::TempDir()) / ("ImageFileTest-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::vector<std::uint8_t> Contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
    // The 4 × 3 picture that every write test encodes, in whatever state Picture's constructor
    // leaves it.
    Picture image{4, 3};
};

TEST_F(ImageFileWriteTest, WritesTheEncodedBytesAndNoTemporaryFile)
{
    const fs::path path = dir / "picture.bmp";
    // The older file must be replaced. The count of one entry afterwards shows that no second file
    // was left beside it.
    std::ofstream(path) << "an older file";
    WriteImageFile(image, path.string(), ImageFormat::Bmp);
    EXPECT_EQ(Contents(path), EncodeBmp(image));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ImageFileWriteTest, AMissingDirectoryFailsAndLeavesNothing)
{
    const fs::path path = dir / "missing" / "picture.png";
    try {
        WriteImageFile(image, path.string(), ImageFormat::Png);
        // Reached only if no exception was thrown. FAIL ends the test at once.
        FAIL() << "the directory does not exist";
    } catch (const FileWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
    // The missing directory is never created, and nothing else appears in the test folder.
    EXPECT_TRUE(fs::is_empty(dir));
}

// The names in dir, sorted.
std::vector<std::string> Names(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ImageFileWriteTest, AFailedRenameLeavesNoTemporaryFile)
{
    // The name is taken by a directory, so the finished file cannot replace it.
    const fs::path path = dir / "taken.png";
    // A directory now holds the target name.
    fs::create_directory(path);
    try {
        WriteImageFile(image, path.string(), ImageFormat::Png);
        FAIL() << "a directory cannot be replaced by a file";
    } catch (const FileWriteError& error) {
        // The reason is the system's message for the failed replacement. The directory survives
        // and no other name is left in the folder.
        EXPECT_EQ(std::string(error.what()),
                  "cannot write '" + path.string() + "': Is a directory");
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"taken.png"});
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(ImageFileWriteTest, AFileOrLinkNamedLikeATemporaryFileIsLeftAlone)
{
    // Earlier writers used OUT.tmp; such names must be neither followed nor
    // replaced.
    const fs::path target = dir / "target.txt";
    std::ofstream(target) << "keep me";
    fs::create_symlink(target, dir / "link.png.tmp");
    std::ofstream(dir / "file.png.tmp") << "keep me too";

    // Both writes must succeed although NAME.tmp already exists. The writer neither opens, follows
    // nor removes those names.
    WriteImageFile(image, (dir / "link.png").string(), ImageFormat::Png);
    WriteImageFile(image, (dir / "file.png").string(), ImageFormat::Png);

    EXPECT_EQ(Names(dir), (std::vector<std::string>{"file.png", "file.png.tmp", "link.png",
                                                    "link.png.tmp", "target.txt"}));
    EXPECT_TRUE(fs::is_symlink(dir / "link.png.tmp"));
    EXPECT_EQ(Contents(target), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    // "keep me too" is 11 bytes, so the plain file under the temporary-looking name is untouched.
    EXPECT_EQ(Contents(dir / "file.png.tmp").size(), 11u);
    EXPECT_EQ(Contents(dir / "link.png"), EncodePng(image));
}

TEST_F(ImageFileWriteTest, ALinkAtTheTargetIsReplacedNotFollowed)
{
    const fs::path target = dir / "target.txt";
    std::ofstream(target) << "keep";
    // out.ppm is a link to target.txt. After the write, out.ppm is a regular file with the PPM
    // bytes, and the target keeps its 4 bytes of "keep".
    fs::create_symlink(target, dir / "out.ppm");
    WriteImageFile(image, (dir / "out.ppm").string(), ImageFormat::Ppm);
    EXPECT_FALSE(fs::is_symlink(dir / "out.ppm"));
    EXPECT_EQ(Contents(dir / "out.ppm"), EncodePpm(image));
    EXPECT_EQ(Contents(target).size(), 4u);
}

TEST_F(ImageFileWriteTest, ALongestFileNameIsAccepted)
{
    // 251 letters plus ".bmp" make 255 bytes, the usual longest file name. The write must succeed
    // without needing a longer name in this folder.
    const std::string name = std::string(251, 'n') + ".bmp";
    ASSERT_EQ(name.size(), 255u);
    WriteImageFile(image, (dir / name).string(), ImageFormat::Bmp);
    EXPECT_EQ(Names(dir), std::vector<std::string>{name});
}

TEST_F(ImageFileWriteTest, AWrittenFileHasTheUsualPermissions)
{
    // The umask is fixed at 022 for the write and restored right after. Under it, the new file is
    // expected as 0644: owner read and write, read for the rest.
    const mode_t mask = ::umask(022);
    WriteImageFile(image, (dir / "p.png").string(), ImageFormat::Png);
    ::umask(mask);
    EXPECT_EQ(fs::status(dir / "p.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(ImageFileWriteTest, AnEncodingFailureNamesThePathAndLeavesNothing)
{
    const fs::path path = dir / "empty.png";
    try {
        WriteImageFile(Picture(), path.string(), ImageFormat::Png);
        FAIL() << "an empty picture has no PNG";
    } catch (const FileWriteError& error) {
        // Picture() has no pixels, so EncodePng throws. The writer turns that into a
        // FileWriteError whose text starts with the path, and rfind(…, 0) == 0 tests exactly that
        // prefix.
        EXPECT_EQ(std::string(error.what()).rfind("cannot write '" + path.string() + "': ", 0), 0u);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

// Whatever an encoder throws ends the write with nothing written; a
// floating-point fault stays the fault it is, for the caller to report.
TEST_F(ImageFileWriteTest, WhatAnEncoderThrowsLeavesNothing)
{
    const fs::path path = dir / "a.gif";
    try {
        // WriteFileBytes takes the encoder as a callable. Its failure therefore happens inside the
        // write and is reported with the path.
        WriteFileBytes(path.string(), []() -> std::vector<std::uint8_t> {
            throw std::runtime_error("GIF encoding failed: out of memory");
        });
        FAIL() << "the encoder failed";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write '" + path.string() + "': GIF encoding failed: out of memory");
    }
    // A FloatFault passes through WriteFileBytes unchanged instead of being wrapped in a
    // FileWriteError.
    EXPECT_THROW(WriteFileBytes(path.string(),
                                []() -> std::vector<std::uint8_t> {
                                    throw FloatFault(FloatFault::Kind::Overflow);
                                }),
                 FloatFault);
    EXPECT_THROW(WriteImageFile(image, path.string(), ImageFormat::Gif), FileWriteError)
        << "a GIF is no single picture";
    EXPECT_TRUE(fs::is_empty(dir));
}

// --- names that cannot be written, and files the user set up ---------------

// While it lives, the test runs as the user "nobody" when it was started as
// root, for whom every permission test passes; another user stays who it is.
class AsOrdinaryUser {
public:
    // Only an effective root id is switched. The group goes first, because after giving up root
    // the process could no longer change its group.
    AsOrdinaryUser() : switched_(::geteuid() == 0)
    {
        if (switched_ && (::setegid(Nobody) != 0 || ::seteuid(Nobody) != 0))
            ADD_FAILURE() << "cannot become nobody";
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    ~AsOrdinaryUser()
    {
        // The user id comes back first, because only as root may the process set its group id back
        // to 0.
        if (switched_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            ADD_FAILURE() << "cannot become root again";
    }

    static constexpr uid_t Nobody = 65534;

private:
    bool switched_;
};

// What writing says: the text of its FileWriteError, or "written".
std::string WriteError(const std::function<void()>& write)
{
    try {
        write();
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return "written";
}

fs::perms Permissions(const fs::path& path)
{
    // symlink_status reads a link's own bits, not those of the file it points to.
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

// Each name fails before anything is created: the writer reports the path
// and the reason and leaves no temporary file, where a thrown
// filesystem_error used to end the program and leave one.
TEST_F(ImageFileWriteTest, ANameThatCannotBeLookedUpIsAWriteError)
{
    // loop.png points at itself, so resolving it never ends and the lookup fails.
    fs::create_symlink("loop.png", dir / "loop.png");
    fs::create_directory(dir / "locked");
    // With no permission bits, a non-root user cannot look up a name inside locked. AsOrdinaryUser
    // makes this hold when the tests run as root too.
    fs::permissions(dir / "locked", fs::perms::none);
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        {dir / "loop.png", "Too many levels of symbolic links"},
        {dir / (std::string(252, 'n') + ".png"), "File name too long"},  // 256 bytes
        {dir / "locked" / "out.png", "Permission denied"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path.filename().string().substr(0, 20));
        // Declared inside the loop, so root is regained at the end of each case, before the
        // folder's permissions are restored below.
        AsOrdinaryUser user;
        EXPECT_EQ(WriteError([&] { WriteImageFile(image, row.path.string(), ImageFormat::Png); }),
                  "cannot write '" + row.path.string() + "': " + row.reason);
    }
    // Gives the owner access back, so the listing below and TearDown's remove_all can enter the
    // folder.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"locked", "loop.png"}));
    EXPECT_TRUE(fs::is_empty(dir / "locked"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.png"));
}

// A device, a FIFO or a socket is some other program's, and /dev/null
// everyone's: a file never takes its place, not even through a link.
TEST_F(ImageFileWriteTest, ASpecialFileIsRefusedNotReplaced)
{
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0600), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "socket.png").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    // sun_path was zeroed by the {} initialiser, so copying without a terminator still leaves the
    // path ending in a zero byte. The size check above keeps room for it.
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding creates the socket file at the path.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/null", dir / "null.png");
    fs::create_symlink("fifo.png", dir / "to-fifo.png");
    const std::vector<std::string> before = Names(dir);
    for (const char* name : {"fifo.png", "socket.png", "null.png", "to-fifo.png"}) {
        SCOPED_TRACE(name);
        const std::string path = (dir / name).string();
        const std::string refused = "cannot write '" + path + "': not a regular file";
        EXPECT_EQ(WriteError([&] { WriteImageFile(image, path, ImageFormat::Png); }), refused);
        // CheckFileTarget gives the same refusal on its own, so a caller can refuse such a path
        // before spending time on encoding.
        EXPECT_EQ(WriteError([&] { CheckFileTarget(path); }), refused) << "before encoding";
    }
    ::close(socket);
    EXPECT_EQ(Names(dir), before) << "no temporary file";
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.png"));
    EXPECT_TRUE(fs::is_socket(dir / "socket.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "null.png"));
    // A name that does not exist yet throws nothing.
    EXPECT_EQ(WriteError([&] { CheckFileTarget((dir / "new.png").string()); }), "written")
        << "a new name passes";
}

// A stop while the bytes go to the disk (what the caller's check throws)
// ends the writing wherever it comes, up to the moment the file would take
// the old one's place: the old file stays as it was, and no temporary file
// is left.
TEST_F(ImageFileWriteTest, AStopWhileWritingLeavesTheOldFile)
{
    struct Stop {};
    const fs::path path = dir / "big.ppm";
    std::ofstream(path) << "old";
    // Three full chunks of 1024 × 1024 bytes plus one byte make four chunks.
    const std::vector<std::uint8_t> bytes(3 * 1024 * 1024 + 1, 7);  // four chunks
    // Stops at the first check, at a later one, and at the fifth, the last check before the file
    // takes the target's place.
    for (const int stopAt : {1, 2, 5}) {
        SCOPED_TRACE("stopped at check " + std::to_string(stopAt));
        int checks = 0;
        EXPECT_THROW(WriteFileBytes(
                         path.string(), [&] { return bytes; },
                         [&] {
                             if (++checks == stopAt)
                                 throw Stop{};
                         }),
                     Stop);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"big.ppm"});
        // The old file's "old" is 3 bytes, so none of the new bytes reached it.
        EXPECT_EQ(Contents(path).size(), 3u);
    }
    int checks = 0;
    WriteFileBytes(path.string(), [&] { return bytes; }, [&] { ++checks; });
    EXPECT_EQ(checks, 5) << "before each of four chunks and before the file takes its place";
    EXPECT_EQ(Contents(path), bytes);
}

TEST_F(ImageFileWriteTest, AReplacedFileKeepsItsPermissions)
{
    const fs::path path = dir / "private.png";
    std::ofstream(path) << "old";
    // 0600. A new file under umask 022 would be 0644, so 0600 afterwards shows the old mode was
    // carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const mode_t mask = ::umask(022);
    WriteImageFile(image, path.string(), ImageFormat::Png);
    ::umask(mask);
    EXPECT_EQ(Contents(path), EncodePng(image));
    EXPECT_EQ(Permissions(path), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ImageFileWriteTest, ReplacingAsRootKeepsOwnerAndGroup)
{
    // Only root can set a file's owner, so the test skips itself for any other user.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const fs::path path = dir / "theirs.bmp";
    std::ofstream(path) << "old";
    // The file is given to nobody with mode 0640 before the write. Owner, group and mode must all
    // be the same after it.
    ASSERT_EQ(::chown(path.c_str(), AsOrdinaryUser::Nobody, AsOrdinaryUser::Nobody), 0);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteImageFile(image, path.string(), ImageFormat::Bmp);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, AsOrdinaryUser::Nobody);
    EXPECT_EQ(status.st_gid, AsOrdinaryUser::Nobody);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(Contents(path), EncodeBmp(image));
}

// A file without a write bit is one the user protected, and it stays as it
// is, also when its folder may be written: for the file's owner, for root
// (whom no permission stops, so the mode bits decide) and, in a folder
// anyone may write and without the sticky bit, for another user.
TEST_F(ImageFileWriteTest, AFileTheUserMayNotWriteIsRefused)
{
    const fs::path readOnly = dir / "read-only.png";
    const fs::path othersFile = dir / "others.png";
    std::ofstream(readOnly) << "keep";
    std::ofstream(othersFile) << "keep";
    fs::permissions(othersFile, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read);
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::all);  // 0777, no sticky bit
    // Lower case, unlike the system's "Permission denied" in the lookup test above.
    const std::string denied = "': permission denied";

    EXPECT_EQ(WriteError([&] { WriteImageFile(image, readOnly.string(), ImageFormat::Png); }),
              "cannot write '" + readOnly.string() + denied)
        << "as the user who runs the tests";
    // Giving a file to nobody and acting as nobody both need root. Otherwise only the first case
    // runs.
    if (::geteuid() == 0) {
        // readOnly becomes nobody's, so as nobody the write is by its owner. othersFile stays
        // root's, so for nobody it is another user's file.
        ASSERT_EQ(::chown(readOnly.c_str(), AsOrdinaryUser::Nobody, AsOrdinaryUser::Nobody), 0);
        AsOrdinaryUser user;
        EXPECT_EQ(WriteError([&] { WriteImageFile(image, readOnly.string(), ImageFormat::Png); }),
                  "cannot write '" + readOnly.string() + denied)
            << "as its owner";
        EXPECT_EQ(WriteError([&] { WriteImageFile(image, othersFile.string(), ImageFormat::Png); }),
                  "cannot write '" + othersFile.string() + denied)
            << "as another user, in a folder anyone may write";
    }
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"others.png", "read-only.png"}));
    EXPECT_EQ(Contents(readOnly).size(), 4u);
    EXPECT_EQ(Contents(othersFile).size(), 4u);
    // The other user's file keeps its 0644 mode as well as its 4 bytes.
    EXPECT_EQ(fs::status(othersFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

}  // namespace

#include "ImageFile.h"

#include "ImageEncoders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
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
    const Case cases[] = {
        {"out.png", ImageFormat::Png},    {"dir/OUT.PNG", ImageFormat::Png},
        {"a.b.bmp", ImageFormat::Bmp},    {"x.Ppm", ImageFormat::Ppm},
        {"out.jpg", std::nullopt},        {"out", std::nullopt},
        {"dir.png/out", std::nullopt},    {"out.png.tmp", std::nullopt},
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
        dir = fs::path(::testing::TempDir()) /
              ("ImageFileTest-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::vector<std::uint8_t> Contents(const fs::path& Path)
    {
        std::ifstream in(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
    Picture image{4, 3};
};

TEST_F(ImageFileWriteTest, WritesTheEncodedBytesAndNoTemporaryFile)
{
    const fs::path path = dir / "picture.bmp";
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
        FAIL() << "the directory does not exist";
    } catch (const FileWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ImageFileWriteTest, AFailedRenameKeepsNoTemporaryFile)
{
    // The name is taken by a directory, so the finished file cannot replace it.
    const fs::path path = dir / "taken.png";
    fs::create_directory(path);
    EXPECT_THROW(WriteImageFile(image, path.string(), ImageFormat::Png), FileWriteError);
    EXPECT_FALSE(fs::exists(dir / "taken.png.tmp"));
    EXPECT_TRUE(fs::is_directory(path));
}

} // namespace

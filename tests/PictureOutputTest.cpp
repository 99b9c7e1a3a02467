/*
 * Checks that WritePictureOutput takes each output from the raster picture or from the drawing.
 * PNG and BMP at scale 1 equal the encoded picture byte for byte, a larger PNG is painted from the
 * drawing, SVG and PDF start with their headers, and a GIF throws FileWriteError and leaves
 * nothing. Each test writes into its own folder, which the destructor removes.
 */
#include "PictureOutput.h"

#include "ImageEncoders.h"
#include "PngDecode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A 6 x 4 picture and a drawing that is not it (one face over the whole
// page), so that each output shows which of the two it was made from.
class PictureOutputTest : public ::testing::Test {
protected:
    PictureOutputTest() : image(6, 4)
    {
        // This is the picture's only non-black pixel. The face colour {9, 99, 199} appears nowhere
        // in the picture.
        image.SetPixel(1, 1, {1, 2, 3});
        drawing = {6, 4, {255, 255, 230}, [](TriangleMedium& medium) {
                       PictureTriangle t;
                       // The triangle's corners lie outside the page but cover pixel (0, 0), which
                       // the larger PNG checks.
                       t.Spot = {PixelSpot{-1, -1}, PixelSpot{9, -1}, PixelSpot{-1, 9}};
                       medium.FillFace(std::span(&t, 1), {9, 99, 199});
                   }};
        // The process id keeps concurrent test runs out of each other's folder.
        dir = fs::path(::testing::TempDir()) / ("PictureOutputTest-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~PictureOutputTest() override { fs::remove_all(dir); }

    // Reads the written file back whole; if no file was written, the result is empty.
    std::vector<std::uint8_t> Written(const PictureOutput& output)
    {
        WritePictureOutput(image, drawing, output);
        std::ifstream in(output.Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Picture image;
    PictureDrawing drawing;
    fs::path dir;
};

TEST_F(PictureOutputTest, EachOutputComesFromThePictureOrTheDrawing)
{
    EXPECT_EQ(Written({(dir / "a.png").string(), ImageFormat::Png, 1}), EncodePng(image))
        << "at scale 1 the picture, exactly";
    EXPECT_EQ(Written({(dir / "a.bmp").string(), ImageFormat::Bmp, 1}), EncodeBmp(image));

    const std::optional<Picture> larger =
        DecodePng(Written({(dir / "b.png").string(), ImageFormat::Png, 3}));
    ASSERT_TRUE(larger.has_value());
    // Scale 3 takes the 6 x 4 page to 18 x 12.
    EXPECT_EQ(larger->Width(), 18);
    EXPECT_EQ(larger->Height(), 12);
    // Pixel (0, 0) is black in the picture but the face colour in the drawing, so it shows which
    // source was used.
    EXPECT_EQ(larger->Pixel(0, 0), (Colour{9, 99, 199})) << "larger: the drawing";

    const std::vector<std::uint8_t> svg = Written({(dir / "c.svg").string(), ImageFormat::Svg, 1});
    EXPECT_EQ(std::string(svg.begin(), svg.begin() + 5), "<?xml");
    const std::vector<std::uint8_t> pdf = Written({(dir / "d.pdf").string(), ImageFormat::Pdf, 1});
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
}

TEST_F(PictureOutputTest, AGifIsNoSinglePictureAndLeavesNothing)
{
    const fs::path path = dir / "e.gif";
    try {
        WritePictureOutput(image, drawing, {path.string(), ImageFormat::Gif, 1});
        FAIL() << "a GIF holds an animation";
    } catch (const FileWriteError& error) {
        // The error message must name the path that failed.
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace

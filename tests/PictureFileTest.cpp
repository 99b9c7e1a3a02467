/*
 * Checks how a save name and the dialog's filter pick a picture's format, final file name and
 * scale, that PNG and BMP files read back pixel for pixel through QImage, and that a failed write
 * throws FileWriteError and leaves nothing. Each table row carries its reason as a trace, so a
 * failure names the rule it broke.
 */
#include "PictureFile.h"

#include "QtTestApplication.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Filters are whole dialog strings; the last loop of the first test checks that each one used here
// is among those PictureFileFilters offers.
const QString Png = QStringLiteral("PNG image (*.png)");
const QString Bmp = QStringLiteral("BMP image (*.bmp)");

TEST(PictureFileTest, FormatFollowsTheExtensionThenTheFilter)
{
    const QString larger3 = QString::fromUtf8("PNG image, 3 × larger with smooth edges (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    const QString pdf = QStringLiteral("PDF document (*.pdf)");
    struct Case {
        const char* name;
        QString filter;
        ImageFormat format;
        const char* file;
        int scale;
        const char* reason;
    };
    // Example: "a.jpg" with no filter has an unknown extension, so PNG is chosen and ".png"
    // appended, giving "a.jpg.png". The larger filter gives scale 3 only while the format stays
    // PNG.
    const Case cases[] = {
        {"a.png", Bmp, ImageFormat::Png, "a.png", 1, "the extension wins over the filter"},
        {"a.BMP", Png, ImageFormat::Bmp, "a.BMP", 1, "extensions in any case"},
        {"a", Bmp, ImageFormat::Bmp, "a.bmp", 1, "no extension: the filter's, added"},
        {"a", Png, ImageFormat::Png, "a.png", 1, "no extension, PNG filter"},
        {"a.jpg", QString(), ImageFormat::Png, "a.jpg.png", 1, "an unknown extension: PNG, added"},
        {"a.ppm", Bmp, ImageFormat::Bmp, "a.ppm.bmp", 1, "PPM is not offered by the dialog"},
        {"a", svg, ImageFormat::Svg, "a.svg", 1, "the SVG filter"},
        {"a", pdf, ImageFormat::Pdf, "a.pdf", 1, "the PDF filter"},
        {"a.svg", pdf, ImageFormat::Svg, "a.svg", 1, "an SVG by its extension"},
        {"a", larger3, ImageFormat::Png, "a.png", 3, "a larger PNG by its filter"},
        {"a.PNG", larger3, ImageFormat::Png, "a.PNG", 3, "a .png name keeps the larger filter"},
        {"a.bmp", larger3, ImageFormat::Bmp, "a.bmp", 1, "a BMP by its extension is exact"},
        {"a.pdf", larger3, ImageFormat::Pdf, "a.pdf", 1, "a page has no scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString name = QString::fromLatin1(c.name);
        const ImageFormat format = PictureFileFormat(name, c.filter);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(PictureFileName(name, format), QString::fromLatin1(c.file));
        // Scale is asked of the name and the filter, not of the chosen format: "a.bmp" under the
        // larger filter gives 1.
        EXPECT_EQ(PictureFileScale(name, c.filter), c.scale);
    }
    for (const QString& filter : {Png, Bmp, svg, pdf, larger3})
        EXPECT_TRUE(PictureFileFilters().contains(filter)) << filter.toStdString();
    // The list also offers an eight-times larger choice beyond the filters tested above.
    EXPECT_TRUE(PictureFileFilters().contains(QString::fromUtf8("8 × larger")));
}

TEST(PictureFileTest, BothFormatsKeepEveryPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Picture image(5, 3);  // 15 bytes a row, padded to 16
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // Red varies with x and green with y, so swapped rows or columns, or padding bytes
            // read as pixels, show as wrong colours. All values stay within 0..255, for example
            // 200 + 4 and 50 * 2.
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(200 + x), static_cast<std::uint8_t>(50 * y),
                            static_cast<std::uint8_t>(10 * x)});
        }
    for (const char* suffix : {"png", "bmp"}) {
        SCOPED_TRACE(suffix);
        const QString name = folder.filePath(QStringLiteral("p.") + QString::fromLatin1(suffix));
        // An empty filter leaves the format to the extension alone.
        WritePictureFile(image, name, PictureFileFormat(name, {}));
        // QImage reads the file independently of the program's own decoders.
        const QImage read(name);
        ASSERT_EQ(read.size(), QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(read.pixelColor(x, y), QColor(200 + x, 50 * y, 10 * x));
    }
}

TEST(PictureFileTest, AnUnwritablePlaceOrAnEmptyPictureFails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_THROW(WritePictureFile(Picture(2, 2), folder.filePath(QStringLiteral("no/p.png")),
                                  ImageFormat::Png),
                 FileWriteError);
    EXPECT_THROW(
        WritePictureFile(Picture(), folder.filePath(QStringLiteral("p.png")), ImageFormat::Png),
        FileWriteError);
    // Neither failure leaves a partial file behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace

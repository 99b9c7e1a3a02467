#include "PictureFile.h"

#include "QtTestApplication.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

const QString Png = QStringLiteral("PNG image (*.png)");
const QString Bmp = QStringLiteral("BMP image (*.bmp)");

TEST(PictureFileTest, FormatFollowsTheExtensionThenTheFilter)
{
    struct Case { const char* name; QString filter; const char* format; const char* file; const char* reason; };
    const Case cases[] = {
        {"a.png", Bmp, "PNG", "a.png", "the extension wins over the filter"},
        {"a.BMP", Png, "BMP", "a.BMP", "extensions in any case"},
        {"a", Bmp, "BMP", "a.bmp", "no extension: the filter's, added"},
        {"a", Png, "PNG", "a.png", "no extension, PNG filter"},
        {"a.jpg", QString(), "PNG", "a.jpg.png", "an unknown extension: PNG, added"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString format = PictureFileFormat(QString::fromLatin1(c.name), c.filter);
        EXPECT_EQ(format, QString::fromLatin1(c.format));
        EXPECT_EQ(PictureFileName(QString::fromLatin1(c.name), format), QString::fromLatin1(c.file));
    }
    EXPECT_TRUE(PictureFileFilters().contains(Png));
    EXPECT_TRUE(PictureFileFilters().contains(Bmp));
}

TEST(PictureFileTest, BothFormatsKeepEveryPixel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Picture image(5, 3);  // 15 bytes a row, padded to 16
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* pixel = image.Row(y) + 3 * x;
            pixel[0] = static_cast<std::uint8_t>(10 * x);   // blue
            pixel[1] = static_cast<std::uint8_t>(50 * y);   // green
            pixel[2] = static_cast<std::uint8_t>(200 + x);  // red
        }
    for (const char* format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QString name = folder.filePath(QStringLiteral("p.") + QString::fromLatin1(format));
        ASSERT_TRUE(WritePictureFile(image, name, QString::fromLatin1(format)));
        const QImage read(name, format);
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
    EXPECT_FALSE(WritePictureFile(Picture(2, 2), folder.filePath(QStringLiteral("no/p.png")),
                                  QStringLiteral("PNG")));
    EXPECT_FALSE(WritePictureFile(Picture(), folder.filePath(QStringLiteral("p.png")),
                                  QStringLiteral("PNG")));
}

} // namespace

#include "PictureFile.h"

#include "QtTestApplication.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

const QString Png = QStringLiteral("PNG image (*.png)");
const QString Bmp = QStringLiteral("BMP image (*.bmp)");

TEST(PictureFileTest, FormatFollowsTheExtensionThenTheFilter)
{
    struct Case {
        const char* name;
        QString filter;
        ImageFormat format;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"a.png", Bmp, ImageFormat::Png, "a.png", "the extension wins over the filter"},
        {"a.BMP", Png, ImageFormat::Bmp, "a.BMP", "extensions in any case"},
        {"a", Bmp, ImageFormat::Bmp, "a.bmp", "no extension: the filter's, added"},
        {"a", Png, ImageFormat::Png, "a.png", "no extension, PNG filter"},
        {"a.jpg", QString(), ImageFormat::Png, "a.jpg.png", "an unknown extension: PNG, added"},
        {"a.ppm", Bmp, ImageFormat::Bmp, "a.ppm.bmp", "PPM is not offered by the dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const ImageFormat format = PictureFileFormat(QString::fromLatin1(c.name), c.filter);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(PictureFileName(QString::fromLatin1(c.name), format),
                  QString::fromLatin1(c.file));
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
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(200 + x), static_cast<std::uint8_t>(50 * y),
                            static_cast<std::uint8_t>(10 * x)});
        }
    for (const char* suffix : {"png", "bmp"}) {
        SCOPED_TRACE(suffix);
        const QString name = folder.filePath(QStringLiteral("p.") + QString::fromLatin1(suffix));
        WritePictureFile(image, name, PictureFileFormat(name, {}));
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
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace

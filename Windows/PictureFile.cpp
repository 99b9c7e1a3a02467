#include "PictureFile.h"

#include "PictureImage.h"

#include <QFileInfo>

namespace {

const QString PngFilter = QStringLiteral("PNG image (*.png)");
const QString BmpFilter = QStringLiteral("BMP image (*.bmp)");

QString KnownFormatOf(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return QStringLiteral("PNG");
    if (suffix == QLatin1String("bmp"))
        return QStringLiteral("BMP");
    return {};
}

} // namespace

QString PictureFileFilters()
{
    return PngFilter + QStringLiteral(";;") + BmpFilter;
}

QString PictureFileFormat(const QString& FileName, const QString& ChosenFilter)
{
    const QString known = KnownFormatOf(FileName);
    if (!known.isEmpty())
        return known;
    return ChosenFilter == BmpFilter ? QStringLiteral("BMP") : QStringLiteral("PNG");
}

QString PictureFileName(const QString& FileName, const QString& Format)
{
    if (!KnownFormatOf(FileName).isEmpty())
        return FileName;
    return FileName + QLatin1Char('.') + Format.toLower();
}

bool WritePictureFile(const Picture& Image, const QString& FileName, const QString& Format)
{
    if (Image.Width() == 0 || Image.Height() == 0)
        return false;
    return PictureImage(Image).save(FileName, Format.toLatin1().constData());
}

#include "PictureFile.h"

#include <QFile>

#include <optional>

namespace {

const QString PngFilter = QStringLiteral("PNG image (*.png)");
const QString BmpFilter = QStringLiteral("BMP image (*.bmp)");

// The format of the file name's extension, when the dialog offers it.
std::optional<ImageFormat> OfferedFormatOf(const QString& FileName)
{
    const std::optional<ImageFormat> format = ImageFormatOf(FileName.toStdString());
    if (format == ImageFormat::Png || format == ImageFormat::Bmp)
        return format;
    return std::nullopt;
}

}  // namespace

QString PictureFileFilters()
{
    return PngFilter + QStringLiteral(";;") + BmpFilter;
}

ImageFormat PictureFileFormat(const QString& FileName, const QString& ChosenFilter)
{
    if (const std::optional<ImageFormat> offered = OfferedFormatOf(FileName))
        return *offered;
    return ChosenFilter == BmpFilter ? ImageFormat::Bmp : ImageFormat::Png;
}

QString PictureFileName(const QString& FileName, ImageFormat Format)
{
    if (OfferedFormatOf(FileName))
        return FileName;
    return FileName +
           (Format == ImageFormat::Bmp ? QStringLiteral(".bmp") : QStringLiteral(".png"));
}

void WritePictureFile(const Picture& Image, const QString& FileName, ImageFormat Format)
{
    WriteImageFile(Image, QFile::encodeName(FileName).toStdString(), Format);
}

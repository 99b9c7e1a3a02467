#include "PictureFile.h"

#include "PictureOutput.h"
#include "StoreDrawing.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace {

// One line of the dialog's type list.
struct OfferedType {
    QString Filter;
    ImageFormat Format;
    int Scale;
};

const QString PngFilter = QStringLiteral("PNG image (*.png)");
const QString BmpFilter = QStringLiteral("BMP image (*.bmp)");

std::vector<OfferedType> OfferedTypes()
{
    std::vector<OfferedType> types{{PngFilter, ImageFormat::Png, 1}};
    for (int scale = 2; scale <= 8; ++scale)
        types.push_back(
            {QString::fromUtf8("PNG image, %1 × larger with smooth edges (*.png)").arg(scale),
             ImageFormat::Png, scale});
    types.push_back({BmpFilter, ImageFormat::Bmp, 1});
    types.push_back({QStringLiteral("SVG drawing (*.svg)"), ImageFormat::Svg, 1});
    types.push_back({QStringLiteral("PDF document (*.pdf)"), ImageFormat::Pdf, 1});
    return types;
}

std::optional<OfferedType> TypeOfFilter(const QString& Filter)
{
    for (const OfferedType& type : OfferedTypes())
        if (type.Filter == Filter)
            return type;
    return std::nullopt;
}

// The format of the file name's extension, when the dialog offers it.
std::optional<ImageFormat> OfferedFormatOf(const QString& FileName)
{
    const std::optional<ImageFormat> format = ImageFormatOf(FileName.toStdString());
    if (format == ImageFormat::Png || format == ImageFormat::Bmp || format == ImageFormat::Svg ||
        format == ImageFormat::Pdf)
        return format;
    return std::nullopt;
}

QString Extension(ImageFormat Format)
{
    switch (Format) {
    case ImageFormat::Bmp: return QStringLiteral(".bmp");
    case ImageFormat::Svg: return QStringLiteral(".svg");
    case ImageFormat::Pdf: return QStringLiteral(".pdf");
    default: return QStringLiteral(".png");
    }
}

}  // namespace

QString PictureFileFilters()
{
    QStringList filters;
    for (const OfferedType& type : OfferedTypes())
        filters << type.Filter;
    return filters.join(QStringLiteral(";;"));
}

ImageFormat PictureFileFormat(const QString& FileName, const QString& ChosenFilter)
{
    if (const std::optional<ImageFormat> offered = OfferedFormatOf(FileName))
        return *offered;
    const std::optional<OfferedType> chosen = TypeOfFilter(ChosenFilter);
    return chosen ? chosen->Format : ImageFormat::Png;
}

int PictureFileScale(const QString& FileName, const QString& ChosenFilter)
{
    const std::optional<OfferedType> chosen = TypeOfFilter(ChosenFilter);
    if (!chosen || chosen->Format != ImageFormat::Png ||
        PictureFileFormat(FileName, ChosenFilter) != ImageFormat::Png)
        return 1;
    return chosen->Scale;
}

QString PictureFileName(const QString& FileName, ImageFormat Format)
{
    if (OfferedFormatOf(FileName))
        return FileName;
    return FileName + Extension(Format);
}

void WritePictureFile(const Picture& Image, const QString& FileName, ImageFormat Format)
{
    WriteImageFile(Image, QFile::encodeName(FileName).toStdString(), Format);
}

void WritePictureFile(const TDraw3DCore& Draw3D, const QString& FileName, ImageFormat Format,
                      int Scale)
{
    WritePictureOutput(Draw3D.Image, StoreDrawing(Draw3D),
                       {QFile::encodeName(FileName).toStdString(), Format, Scale});
}

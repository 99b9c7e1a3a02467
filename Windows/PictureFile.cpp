/*
 * Offers the picture's file types to a save dialog, turns the user's file name and chosen filter
 * into a format, a scale and a final name, and writes the file. The filter texts are built afresh
 * and translated on each call, and a filter is found again by comparing its text.
 * PictureFileFormat and PictureFileScale therefore need the exact string that PictureFileFilters
 * gave. A file name's own extension wins over the filter when it names an offered format.
 */
#include "PictureFile.h"

#include "PictureOutput.h"
#include "StoreDrawing.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <optional>

namespace {

// One line of the dialog's type list.
struct OfferedType {
    QString Filter;
    ImageFormat Format;
    // 1 for the plain types, 2 to 8 for the enlarged PNGs.
    int Scale;
};

// A file type as the dialog offers it, in the interface's language.
QString Filter(const char* text)
{
    return QCoreApplication::translate("PictureFile", text);
}

std::vector<OfferedType> OfferedTypes()
{
    // The order is the dialog's list: plain PNG, seven enlarged PNGs, then BMP, SVG and PDF.
    std::vector<OfferedType> types{
        {Filter(QT_TRANSLATE_NOOP("PictureFile", "PNG image (*.png)")), ImageFormat::Png, 1}};
    // Scale 3, for example, gives "PNG image, 3 × larger with smooth edges (*.png)" in English.
    for (int scale = 2; scale <= 8; ++scale)
        types.push_back(
            {Filter(QT_TRANSLATE_NOOP("PictureFile",
                                      "PNG image, %1 × larger with smooth edges (*.png)"))
                 .arg(scale),
             ImageFormat::Png, scale});
    types.push_back(
        {Filter(QT_TRANSLATE_NOOP("PictureFile", "BMP image (*.bmp)")), ImageFormat::Bmp, 1});
    types.push_back(
        {Filter(QT_TRANSLATE_NOOP("PictureFile", "SVG drawing (*.svg)")), ImageFormat::Svg, 1});
    types.push_back(
        {Filter(QT_TRANSLATE_NOOP("PictureFile", "PDF document (*.pdf)")), ImageFormat::Pdf, 1});
    return types;
}

std::optional<OfferedType> TypeOfFilter(const QString& filter)
{
    // The first type whose text matches exactly; an unknown or empty filter finds nothing.
    for (const OfferedType& type : OfferedTypes())
        if (type.Filter == filter)
            return type;
    return std::nullopt;
}

// The format of the file name's extension, when the dialog offers it.
std::optional<ImageFormat> OfferedFormatOf(const QString& fileName)
{
    const std::optional<ImageFormat> format = ImageFormatOf(fileName.toStdString());
    // Any format ImageFormatOf names beyond these four counts as no extension here.
    if (format == ImageFormat::Png || format == ImageFormat::Bmp || format == ImageFormat::Svg ||
        format == ImageFormat::Pdf)
        return format;
    return std::nullopt;
}

QString Extension(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Bmp: return QStringLiteral(".bmp");
    case ImageFormat::Svg: return QStringLiteral(".svg");
    case ImageFormat::Pdf: return QStringLiteral(".pdf");
    // Every other format gets PNG's extension.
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

ImageFormat PictureFileFormat(const QString& fileName, const QString& chosenFilter)
{
    if (const std::optional<ImageFormat> offered = OfferedFormatOf(fileName))
        return *offered;
    const std::optional<OfferedType> chosen = TypeOfFilter(chosenFilter);
    // With neither an offered extension nor a known filter, PNG.
    return chosen ? chosen->Format : ImageFormat::Png;
}

int PictureFileScale(const QString& fileName, const QString& chosenFilter)
{
    const std::optional<OfferedType> chosen = TypeOfFilter(chosenFilter);
    // The scale holds only when both the filter and the resulting format are PNG: "x.bmp" with the
    // 4× PNG filter is written as BMP at scale 1.
    if (!chosen || chosen->Format != ImageFormat::Png ||
        PictureFileFormat(fileName, chosenFilter) != ImageFormat::Png)
        return 1;
    return chosen->Scale;
}

QString PictureFileName(const QString& fileName, ImageFormat format)
{
    // A name already ending in an offered extension is kept. A name without one, such as "shape",
    // becomes "shape.pdf" for PDF.
    if (OfferedFormatOf(fileName))
        return fileName;
    return fileName + Extension(format);
}

void WritePictureFile(const Picture& image, const QString& fileName, ImageFormat format)
{
    // encodeName gives the name in the file system's local 8-bit encoding, for the core's
    // std::string.
    WriteImageFile(image, QFile::encodeName(fileName).toStdString(), format);
}

void WritePictureFile(const PictureDrawing& drawing, const Picture& image,
                      const QString& fileName, ImageFormat format, int scale)
{
    // Unlike the overload above, this one passes the drawing along with the image, and bundles the
    // name, format and scale.
    WritePictureOutput(image, drawing,
                       {QFile::encodeName(fileName).toStdString(), format, scale});
}

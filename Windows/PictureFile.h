#pragma once

#include "TriangleMedium.h"
#include "ImageFile.h"
#include "Picture.h"

#include <QString>

// Writing the view window's picture to a file, for the "Save picture…"
// command. The bytes are written by the same writer as helicoid-cli's.

// The file filters offered by the save dialog: PNG as shown and 2 to 8
// times larger, BMP, SVG and PDF.
QString PictureFileFilters();

// From the file name's extension when it names a format the dialog offers,
// otherwise from the filter chosen in the dialog.
ImageFormat PictureFileFormat(const QString& fileName, const QString& chosenFilter);

// How many times larger than shown: the chosen filter's factor when that is
// a PNG filter and the file is written as PNG, otherwise 1.
int PictureFileScale(const QString& fileName, const QString& chosenFilter);

// The file name with the format's extension added when it has no extension
// of a format the dialog offers.
QString PictureFileName(const QString& fileName, ImageFormat format);

// Writes the picture as it is now. Throws FileWriteError, whose text names
// the file and the reason.
void WritePictureFile(const Picture& image, const QString& fileName, ImageFormat format);

// Writes the picture the last pass painted as the dialog's choice asks: a
// raster format at scale 1 exactly as shown; a larger PNG, SVG or PDF from
// the pass's drawing. Throws FileWriteError.
void WritePictureFile(const PictureDrawing& drawing, const Picture& image,
                      const QString& fileName, ImageFormat format, int scale);

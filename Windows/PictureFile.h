#pragma once

#include "ImageFile.h"
#include "Picture.h"

#include <QString>

// Writing the view window's picture to a file, for the "Save picture…"
// command. The bytes are written by the same writer as helicoid-cli's.

// The file filters offered by the save dialog.
QString PictureFileFilters();

// From the file name's extension when it names a format the dialog offers,
// otherwise from the filter chosen in the dialog.
ImageFormat PictureFileFormat(const QString& FileName, const QString& ChosenFilter);

// The file name with the format's extension added when it has no extension
// of a format the dialog offers.
QString PictureFileName(const QString& FileName, ImageFormat Format);

// Writes the picture as it is now. Throws FileWriteError, whose text names
// the file and the reason.
void WritePictureFile(const Picture& Image, const QString& FileName, ImageFormat Format);

#pragma once

#include "Picture.h"

#include <QString>

// Writing the view window's picture to a file, for the "Save picture…"
// command.

// The file filters offered by the save dialog.
QString PictureFileFilters();

// "PNG" or "BMP": from the file name's extension when it names one of the
// two, otherwise from the filter chosen in the dialog.
QString PictureFileFormat(const QString& FileName, const QString& ChosenFilter);

// The file name with the format's extension added when it has none of the
// two known ones.
QString PictureFileName(const QString& FileName, const QString& Format);

// Writes the picture as it is now; false when the file cannot be written.
bool WritePictureFile(const Picture& Image, const QString& FileName, const QString& Format);

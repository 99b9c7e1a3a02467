#pragma once

#include "Picture.h"

#include <QImage>

// The picture as a QImage over the same memory: no pixel is copied. Valid as
// long as the picture keeps its size; make one for each use.
QImage PictureImage(const Picture& image);

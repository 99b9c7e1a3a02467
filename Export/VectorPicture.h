#pragma once

#include "Picture.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <vector>

// A drawing (the faces of a picture, farthest first) through cairo, on a
// page or a picture whose units are the drawing's pixels: one unit is one
// pixel of the raster picture. A face is filled in its colour with smooth
// edges; where the raster puts a whole pixel at a rounded corner, these put
// the exact corner. cairo is in its own module (MediaModule.h), loaded
// at the first call: each of these throws ExportModuleMissing, a
// std::runtime_error, when it cannot be loaded.

// SVG 1.1, Width x Height pixels. Throws std::runtime_error with cairo's
// reason when it cannot draw.
std::vector<std::uint8_t> EncodeSvg(const PictureDrawing& drawing);

// PDF, one page of Width x Height points. The same drawing gives the same
// bytes: the file records no creation date, or the time SOURCE_DATE_EPOCH
// names when it is set to whole seconds since 1970. Throws
// std::runtime_error.
std::vector<std::uint8_t> EncodePdf(const PictureDrawing& drawing);

// The drawing rasterised Scale times larger in each direction (Scale from 1
// to 8), anti-aliased. Throws std::runtime_error.
Picture RenderDrawing(const PictureDrawing& drawing, int scale);

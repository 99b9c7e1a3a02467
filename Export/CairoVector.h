#pragma once

#include "Picture.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <vector>

// The drawings through cairo, inside the cairo module; the program reaches
// them as EncodeSvg, EncodePdf and RenderDrawing (VectorPicture.h), which
// say what each gives.

std::vector<std::uint8_t> CairoSvg(const PictureDrawing& drawing);
std::vector<std::uint8_t> CairoPdf(const PictureDrawing& drawing);
Picture CairoRender(const PictureDrawing& drawing, int scale);

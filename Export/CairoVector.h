#pragma once

#include "ExportMedia.h"
#include "TriangleMedium.h"

#include <cstddef>
#include <cstdint>

// The drawings through cairo, inside the cairo module; the program reaches
// them as EncodeSvg, EncodePdf and RenderDrawing (VectorPicture.h), which
// say what each gives. The files' bytes go to the sink; the picture of
// CairoRender into Pixels (blue, green, red; rows Stride bytes apart).

void CairoSvg(const PictureDrawing& drawing, const HelicoidSink& sink);
void CairoPdf(const PictureDrawing& drawing, const HelicoidSink& sink);
void CairoRender(const PictureDrawing& drawing, int scale, std::uint8_t* pixels, std::size_t stride);

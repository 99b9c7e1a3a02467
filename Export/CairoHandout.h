#pragma once

#include "HandoutLayout.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <vector>

// The handout through cairo, inside the cairo module; the program reaches
// it as EncodeHandoutPdf and HandoutPdfLayout (HandoutPdf.h).

std::vector<std::uint8_t> CairoHandoutPdf(const PictureDrawing& drawing,
                                          const HandoutCaption& caption, PaperSize paper);
HandoutLayout CairoHandoutLayout(const PictureDrawing& drawing, const HandoutCaption& caption,
                                 PaperSize paper);

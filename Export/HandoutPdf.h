#pragma once

#include "HandoutLayout.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <vector>

// The handout as a PDF of one page of the paper's size (see HandoutLayout.h):
// the drawing as filled polygons, as EncodePdf draws it, and the caption as
// text in the DejaVu fonts, embedded, so that it can be selected and
// searched. The document's title is the caption's title. The same drawing
// and caption give the same bytes: the file records no creation date, or
// the time SOURCE_DATE_EPOCH names. Throws std::runtime_error with cairo's
// reason when it cannot draw, and ExportModuleMissing (MediaModule.h) when
// the module that holds cairo cannot be loaded.
std::vector<std::uint8_t> EncodeHandoutPdf(const PictureDrawing& drawing,
                                           const HandoutCaption& caption, PaperSize paper);

// The layout EncodeHandoutPdf sets the page in, with cairo's measure of the
// text: where the picture lies and at what scale.
HandoutLayout HandoutPdfLayout(const PictureDrawing& drawing, const HandoutCaption& caption,
                               PaperSize paper);

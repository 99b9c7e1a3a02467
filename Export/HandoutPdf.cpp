#include "HandoutPdf.h"

#include "MediaModule.h"

std::vector<std::uint8_t> EncodeHandoutPdf(const PictureDrawing& drawing,
                                           const HandoutCaption& caption, PaperSize paper)
{
    return LoadCairoMedia().EncodeHandoutPdf(drawing, caption, paper);
}

HandoutLayout HandoutPdfLayout(const PictureDrawing& drawing, const HandoutCaption& caption,
                               PaperSize paper)
{
    return LoadCairoMedia().HandoutPdfLayout(drawing, caption, paper);
}

#include "HandoutPdf.h"

#include "MediaModule.h"

std::vector<std::uint8_t> EncodeHandoutPdf(const PictureDrawing& drawing,
                                           const HandoutCaption& caption, PaperSize paper)
{
    return LoadExportMedia().EncodeHandoutPdf(drawing, caption, paper);
}

HandoutLayout HandoutPdfLayout(const PictureDrawing& drawing, const HandoutCaption& caption,
                               PaperSize paper)
{
    return LoadExportMedia().HandoutPdfLayout(drawing, caption, paper);
}

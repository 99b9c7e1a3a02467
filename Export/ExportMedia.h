#pragma once

#include "GifAnimation.h"
#include "HandoutLayout.h"
#include "Picture.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <vector>

// The exports that need cairo (SVG, PDF, the handout, larger pictures) or
// giflib (the animated GIF) live in a module of their own, which the
// program loads only when one of them is asked for (MediaModule.h): a PNG
// and every start-up stay free of cairo's many libraries. The module is
// built from the same sources with the same compiler as the program, so
// the entries take and return the program's own C++ types.

// The colours of some pixels, one channel to a vector, for the quantiser.
struct ColourSamples {
    std::vector<std::uint8_t> Red;
    std::vector<std::uint8_t> Green;
    std::vector<std::uint8_t> Blue;
};

// Each sample's index into a palette of Size colours.
struct QuantisedColours {
    std::vector<std::uint8_t> Index;
    int Size = 0;
};

// The module's entries. Each throws what the function the program calls
// for it is documented to throw (VectorPicture.h, HandoutPdf.h,
// GifAnimation.h).
struct ExportMedia {
    // ExportMediaRevision of the module's build, checked before any entry
    // is used: a module of another build is refused, not called.
    int Revision = 0;
    const char* Version = "";

    std::vector<std::uint8_t> (*EncodeSvg)(const PictureDrawing& drawing) = nullptr;
    std::vector<std::uint8_t> (*EncodePdf)(const PictureDrawing& drawing) = nullptr;
    Picture (*RenderDrawing)(const PictureDrawing& drawing, int scale) = nullptr;
    std::vector<std::uint8_t> (*EncodeHandoutPdf)(const PictureDrawing& drawing,
                                                  const HandoutCaption& caption,
                                                  PaperSize paper) = nullptr;
    HandoutLayout (*HandoutPdfLayout)(const PictureDrawing& drawing, const HandoutCaption& caption,
                                      PaperSize paper) = nullptr;
    // giflib's median cut: the samples in at most Limit colours. Throws
    // std::bad_alloc when giflib fails.
    QuantisedColours (*QuantiseColours)(ColourSamples& samples, int limit) = nullptr;
    // The GIF file of the frames on a screen of Width x Height pixels,
    // looping forever. Throws std::runtime_error with giflib's reason.
    std::vector<std::uint8_t> (*EncodeGif)(
        int width, int height, const std::vector<GifAnimation::Frame>& frames) = nullptr;
};

// Raised whenever the entries above change their types or meaning.
inline constexpr int ExportMediaRevision = 1;

// The name of the module's one exported function, which returns its entries:
//   extern "C" const ExportMedia* HelicoidExportMedia();
inline constexpr const char* ExportMediaEntryName = "HelicoidExportMedia";
using ExportMediaEntry = const ExportMedia* (*)();

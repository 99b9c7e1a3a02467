#pragma once

#include "GifAnimation.h"
#include "HandoutLayout.h"
#include "Picture.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <vector>

// The exports that need cairo (SVG, PDF, the handout, larger pictures) and
// the one that needs giflib (the animated GIF) live in two modules of their
// own, which the program loads only when one of them is asked for
// (MediaModule.h): a PNG and every start-up stay free of both, and a GIF of
// cairo's many libraries. The modules are built from the same sources with
// the same compiler as the program, so the entries take and return the
// program's own C++ types.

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

// What every module's table of entries begins with, checked before any
// entry is used: a module of another build is refused, not called.
struct ModuleStamp {
    int Revision = 0;  // ExportMediaRevision of the module's build
    const char* Version = "";
};

// The entries of the cairo module. Each throws what the function the
// program calls for it is documented to throw (VectorPicture.h,
// HandoutPdf.h).
struct CairoMedia {
    ModuleStamp Stamp;
    std::vector<std::uint8_t> (*EncodeSvg)(const PictureDrawing& drawing) = nullptr;
    std::vector<std::uint8_t> (*EncodePdf)(const PictureDrawing& drawing) = nullptr;
    Picture (*RenderDrawing)(const PictureDrawing& drawing, int scale) = nullptr;
    std::vector<std::uint8_t> (*EncodeHandoutPdf)(const PictureDrawing& drawing,
                                                  const HandoutCaption& caption,
                                                  PaperSize paper) = nullptr;
    HandoutLayout (*HandoutPdfLayout)(const PictureDrawing& drawing, const HandoutCaption& caption,
                                      PaperSize paper) = nullptr;
};

// The entries of the giflib module (GifAnimation.h).
struct GifMedia {
    ModuleStamp Stamp;
    // giflib's median cut: the samples in at most Limit colours. Throws
    // std::bad_alloc when giflib fails.
    QuantisedColours (*QuantiseColours)(ColourSamples& samples, int limit) = nullptr;
    // The GIF file of the frames on a screen of Width x Height pixels,
    // looping forever. Throws std::runtime_error with giflib's reason.
    std::vector<std::uint8_t> (*EncodeGif)(
        int width, int height, const std::vector<GifAnimation::Frame>& frames) = nullptr;
};

// Raised whenever the entries above change their types or meaning.
inline constexpr int ExportMediaRevision = 2;

// The one function each module exports, which returns its entries:
//   extern "C" const CairoMedia* HelicoidCairoMedia();
//   extern "C" const GifMedia* HelicoidGifMedia();
inline constexpr const char* CairoMediaEntryName = "HelicoidCairoMedia";
inline constexpr const char* GifMediaEntryName = "HelicoidGifMedia";

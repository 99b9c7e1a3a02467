#pragma once

#include "ExportMedia.h"

#include <stdexcept>
#include <string>

// An export module (ExportMedia.h) could not be used: its file is missing,
// cannot be loaded, or belongs to another build. what() names the file and
// the reason.
class ExportModuleMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entries of the cairo module (SVG, PDF, the handout, scaled pictures)
// and of the giflib module (the animated GIF). The first call loads the
// module from lib/helicoid/ beside the folder the program lies in, as in
// the build tree (whose programs each lie one folder below its top) and in
// an installed tree (bin/ beside lib/). The loader keeps it loaded, so
// later calls find it at once. Each throws ExportModuleMissing.
const CairoMedia& LoadCairoMedia();
const GifMedia& LoadGifMedia();

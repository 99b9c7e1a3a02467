#pragma once

#include "ExportMedia.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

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
const HelicoidCairoEntries& LoadCairoMedia();
const HelicoidGifEntries& LoadGifMedia();

// A drawing of the program as a module takes it: the module's medium is
// handed to Drawing.Draw through a TriangleMedium of the program. What
// Draw throws is kept and ends the module's work.
class ModuleDrawing {
public:
    explicit ModuleDrawing(const PictureDrawing& drawing);
    ModuleDrawing(const ModuleDrawing&) = delete;
    ModuleDrawing& operator=(const ModuleDrawing&) = delete;

    const HelicoidDrawing* Get() const { return &drawing_; }
    // What the drawing threw, if it did.
    std::exception_ptr Failure() const { return failure_; }

private:
    static int Draw(void* context, const HelicoidMedium* medium);

    const PictureDrawing& source_;
    HelicoidDrawing drawing_;
    std::exception_ptr failure_;
};

// The bytes a module writes, collected as they come.
class ModuleBytes {
public:
    ModuleBytes();
    ModuleBytes(const ModuleBytes&) = delete;
    ModuleBytes& operator=(const ModuleBytes&) = delete;

    const HelicoidSink* Sink() const { return &sink_; }
    std::vector<std::uint8_t> Bytes;

private:
    static int Append(void* context, const std::uint8_t* data, std::size_t size);

    HelicoidSink sink_;
};

// Throws what a module's status stands for, as the program's own exports
// throw: std::runtime_error with the module's reason, std::bad_alloc,
// std::invalid_argument, or what the drawing threw. Nothing for done.
void ThrowOnFailure(int status, const HelicoidMessage& message,
                    std::exception_ptr drawingFailure = nullptr);

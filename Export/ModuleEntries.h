#pragma once

// Inside an export module: the program's drawing as the module's own code
// takes it, and the guard around every entry, which turns what the
// module's code throws into the status and message the program reads
// (ExportMedia.h). Nothing thrown leaves a module.

#include "ExportMedia.h"
#include "TriangleMedium.h"

#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

// Thrown inside a module when the program's drawing stopped (its Draw
// returned not 0).
struct DrawingStopped {};

// The program's drawing, whose faces a medium of the module receives.
inline PictureDrawing DrawingOf(const HelicoidDrawing& drawing)
{
    const Colour background{drawing.Background.Red, drawing.Background.Green,
                            drawing.Background.Blue};
    return {drawing.Width, drawing.Height, background, [&drawing](TriangleMedium& medium) {
                // The medium's calls come back through these; what the
                // medium throws is kept until the drawing has returned.
                struct Target {
                    TriangleMedium& Medium;
                    std::exception_ptr Failure;
                } target{medium, nullptr};
                // Runs Work on the medium unless an earlier call failed, and
                // keeps what it throws.
                static constexpr auto onMedium = [](void* context, auto&& work) {
                    auto& to = *static_cast<Target*>(context);
                    if (to.Failure)
                        return;
                    try {
                        work(to.Medium);
                    } catch (...) {
                        to.Failure = std::current_exception();
                    }
                };
                const auto fill = [](void* context, const HelicoidTriangle* triangles,
                                     std::size_t count, HelicoidColour c) {
                    onMedium(context, [&](TriangleMedium& to) {
                        PictureTriangle taken[2];
                        const std::size_t n = count < 2 ? count : 2;
                        for (std::size_t t = 0; t < n; ++t)
                            for (std::size_t i = 0; i < 3; ++i) {
                                taken[t].Spot[i] = {triangles[t].Spot[i].X, triangles[t].Spot[i].Y};
                                taken[t].Pixel[i] = {triangles[t].Pixel[i].X,
                                                     triangles[t].Pixel[i].Y};
                            }
                        to.FillFace(std::span(taken, n), {c.Red, c.Green, c.Blue});
                    });
                };
                const auto lines = [](void* context, const HelicoidSegment* segments,
                                      std::size_t count, HelicoidColour c) {
                    onMedium(context, [&](TriangleMedium& to) {
                        PictureSegment taken[4];
                        const std::size_t n = count < 4 ? count : 4;
                        for (std::size_t l = 0; l < n; ++l)
                            for (std::size_t i = 0; i < 2; ++i) {
                                taken[l].Spot[i] = {segments[l].Spot[i].X, segments[l].Spot[i].Y};
                                taken[l].Pixel[i] = {segments[l].Pixel[i].X,
                                                     segments[l].Pixel[i].Y};
                            }
                        to.DrawLines(std::span(taken, n), {c.Red, c.Green, c.Blue});
                    });
                };
                const auto label = [](void* context, const HelicoidLabel* handed,
                                      HelicoidColour c) {
                    onMedium(context, [&](TriangleMedium& to) {
                        const PictureLabel taken{{handed->Spot.X, handed->Spot.Y},
                                                 {handed->Pixel.X, handed->Pixel.Y},
                                                 handed->Text};
                        to.DrawLabel(taken, {c.Red, c.Green, c.Blue});
                    });
                };
                const HelicoidMedium handed{&target, fill, lines, label};
                const int stopped = drawing.Draw(drawing.Context, &handed);
                if (target.Failure)
                    std::rethrow_exception(target.Failure);
                if (stopped != 0)
                    throw DrawingStopped{};
            }};
}

inline void SetMessage(HelicoidMessage* message, const char* text)
{
    if (message)
        std::snprintf(message->Text, sizeof message->Text, "%s", text);
}

// Runs an entry's work and says how it ended.
template <class Work>
int Guarded(HelicoidMessage* message, Work&& work)
{
    try {
        work();
    } catch (const DrawingStopped&) {
        return HelicoidDrawingStopped;
    } catch (const std::bad_alloc&) {
        return HelicoidNoMemory;
    } catch (const std::invalid_argument& error) {
        SetMessage(message, error.what());
        return HelicoidBadArgument;
    } catch (const std::exception& error) {
        SetMessage(message, error.what());
        return HelicoidFailed;
    } catch (...) {
        SetMessage(message, "an unknown failure");
        return HelicoidFailed;
    }
    return HelicoidDone;
}

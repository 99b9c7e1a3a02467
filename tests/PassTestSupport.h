#pragma once

// Shared by the pass tests: a host that records what a pass asks of the
// window, a view state sized like the view window, and pixel helpers.

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "PassHost.h"
#include "QuadStore.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pass_test {

using Rgb = std::array<int, 3>;

// Records every call in order, and the store's size at each repaint.
class RecordingHost : public PassHost {
public:
    explicit RecordingHost(const TDraw3DCore& Draw3D) : draw3D_(Draw3D) {}

    void ShowViewWindow() override { Calls.push_back("show"); }
    void RepaintImage() override
    {
        Calls.push_back("repaint");
        QuadCountAtRepaint.push_back(QuadCount);
    }
    void Pause(int Milliseconds) override
    {
        Calls.push_back("pause " + std::to_string(Milliseconds));
    }

    // The picture the pass has painted so far.
    const Picture& LastPicture() const { return draw3D_.Image; }

    int Repaints() const { return static_cast<int>(QuadCountAtRepaint.size()); }

    std::vector<std::string> Calls;
    std::vector<int> QuadCountAtRepaint;

private:
    const TDraw3DCore& draw3D_;
};

// The view state with the view window's 500 x 600 picture, and the evaluator.
struct PassWorld {
    PassWorld() { Draw3D.SetImageSize(500, 600); }
    TDraw3DCore Draw3D;
    TCalculForm CalculForm;
};

// The colour of pixel (X, Y) as red, green, blue.
inline Rgb PixelRgb(const Picture& Image, int X, int Y)
{
    const std::uint8_t* pixel = Image.Row(Y) + 3 * X;
    return {pixel[2], pixel[1], pixel[0]};
}

inline int CountPixels(const Picture& Image, Rgb Colour)
{
    int count = 0;
    for (int y = 0; y < Image.Height(); ++y)
        for (int x = 0; x < Image.Width(); ++x)
            count += PixelRgb(Image, x, y) == Colour;
    return count;
}

inline int CountDifferentPixels(const Picture& A, const Picture& B)
{
    int count = 0;
    for (int y = 0; y < A.Height(); ++y)
        for (int x = 0; x < A.Width(); ++x)
            count += PixelRgb(A, x, y) != PixelRgb(B, x, y);
    return count;
}

}  // namespace pass_test

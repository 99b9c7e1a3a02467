#pragma once

// Shared by the pass tests: a host that records what a pass asks of the
// window, and a view state sized like the view window.

#include "Evaluator.h"
#include "FloatFault.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "Picture.h"
#include "PictureTestSupport.h"
#include "QuadPaint.h"
#include "Raster.h"
#include "RasterMedium.h"
#include "Scene.h"
#include "StoreRepaint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pass_test {

// Records every call but RowBuilt in order, the store's size at each
// repaint and at each RowBuilt.
class RecordingHost : public PassHost {
public:
    RecordingHost(const Scene& scene, const Picture& image) : scene_(scene), image_(image) {}

    void ShowViewWindow() override { Calls.push_back("show"); }
    void RepaintImage() override
    {
        Calls.push_back("repaint");
        QuadCountAtRepaint.push_back(scene_.Quads.Count());
    }
    void Pause(int milliseconds) override
    {
        Calls.push_back("pause " + std::to_string(milliseconds));
    }
    void RowBuilt() override { QuadCountAtRow.push_back(scene_.Quads.Count()); }

    // The picture the pass has painted so far, and the scene it paints.
    const Picture& LastPicture() const { return image_; }
    const Scene& SceneShown() const { return scene_; }

    int Repaints() const { return static_cast<int>(QuadCountAtRepaint.size()); }

    std::vector<std::string> Calls;
    std::vector<int> QuadCountAtRepaint;
    std::vector<int> QuadCountAtRow;

private:
    const Scene& scene_;
    const Picture& image_;
};

// Keeps Record(picture) of every frame, as the pass shows it.
template <class Value>
class FrameRecordingHost : public RecordingHost {
public:
    FrameRecordingHost(const Scene& scene, const Picture& image,
                       std::function<Value(const Picture&)> record)
        : RecordingHost(scene, image), record_(std::move(record))
    {
    }

    void RepaintImage() override
    {
        RecordingHost::RepaintImage();
        Frames.push_back(record_(LastPicture()));
    }

    std::vector<Value> Frames;

private:
    std::function<Value(const Picture&)> record_;
};

// A scene, a picture the size of the view window's, and the evaluator.
struct PassWorld {
    Scene View;
    Picture Image{PictureWidth, PictureHeight};
    Evaluator FormulaEvaluator;
};

// A store of count blank quads, as if a pass had built them: each has its
// four corners at one point, the origin.
inline void FillWithBlankQuads(QuadStore& quads, int count)
{
    quads.Clear();
    quads.AddPoint({});
    for (int k = 0; k < count; ++k) {
        quads.Next() = {};
        quads.Commit();
    }
}

// Corner i of the store's k-th record, in the space of its view.
inline const Point3D& CornerAt(const QuadStore& quads, int k, std::size_t i)
{
    return quads.CornerOf(quads[k], i);
}

using ::StoreDrawsPicture;

}  // namespace pass_test

#pragma once

// Shared by the pass tests: a host that records what a pass asks of the
// window, and a view state sized like the view window.

#include "Evaluator.h"
#include "Scene.h"
#include "PassHost.h"
#include "PictureTestSupport.h"
#include "QuadStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pass_test {

// Records every call in order, and the store's size at each repaint.
class RecordingHost : public PassHost {
public:
    explicit RecordingHost(const Scene& scene) : scene_(scene) {}

    void ShowViewWindow() override { Calls.push_back("show"); }
    void RepaintImage() override
    {
        Calls.push_back("repaint");
        QuadCountAtRepaint.push_back(QuadCount);
    }
    void Pause(int milliseconds) override
    {
        Calls.push_back("pause " + std::to_string(milliseconds));
    }

    // The picture the pass has painted so far.
    const Picture& LastPicture() const { return scene_.Image; }

    int Repaints() const { return static_cast<int>(QuadCountAtRepaint.size()); }

    std::vector<std::string> Calls;
    std::vector<int> QuadCountAtRepaint;

private:
    const Scene& scene_;
};

// Keeps Record(picture) of every frame, as the pass shows it.
template <class Value>
class FrameRecordingHost : public RecordingHost {
public:
    FrameRecordingHost(const Scene& scene, std::function<Value(const Picture&)> record)
        : RecordingHost(scene), record_(std::move(record))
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

// The view state with the view window's 500 x 600 picture, and the evaluator.
struct PassWorld {
    PassWorld() { View.SetImageSize(500, 600); }
    Scene View;
    Evaluator FormulaEvaluator;
};

}  // namespace pass_test

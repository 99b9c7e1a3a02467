#pragma once

// Shared by the pass tests: a host that records what a pass asks of the
// window, and a view state sized like the view window.

#include "CalculForm.h"
#include "Draw3DCore.h"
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

// Keeps Record(picture) of every frame, as the pass shows it.
template <class Value>
class FrameRecordingHost : public RecordingHost {
public:
    FrameRecordingHost(const TDraw3DCore& Draw3D, std::function<Value(const Picture&)> Record)
        : RecordingHost(Draw3D), record_(std::move(Record))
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
    PassWorld() { Draw3D.SetImageSize(500, 600); }
    TDraw3DCore Draw3D;
    TCalculForm CalculForm;
};

}  // namespace pass_test

#pragma once

#include "PassHost.h"

#include <functional>

class TDraw3D;

// Shows a drawing pass's picture in the view window, on the user-interface
// thread the pass runs on.
class TViewWindowHost : public PassHost {
public:
    TViewWindowHost(TDraw3D& Draw3D, std::function<void(int)> PauseAction);

    void ShowViewWindow() override;
    void RepaintImage() override;
    void Pause(int Milliseconds) override;

private:
    TDraw3D& Draw3D_;
    std::function<void(int)> Pause_;
};

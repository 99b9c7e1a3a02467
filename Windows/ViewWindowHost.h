#pragma once

#include "PassHost.h"

#include <functional>

class ViewWindow;

// Shows a drawing pass's picture in the view window, on the user-interface
// thread the pass runs on.
class ViewWindowHost : public PassHost {
public:
    ViewWindowHost(ViewWindow& scene, std::function<void(int)> pauseAction);

    void ShowViewWindow() override;
    void RepaintImage() override;
    void Pause(int milliseconds) override;

private:
    ViewWindow& view_;
    std::function<void(int)> pause_;
};

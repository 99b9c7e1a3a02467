#pragma once

#include "PassHost.h"

// A pass host that shows nothing and never pauses, so only the computing
// and painting are measured.
class NullPassHost : public PassHost {
public:
    void ShowViewWindow() override {}
    void RepaintImage() override {}
    void Pause(int) override {}
};

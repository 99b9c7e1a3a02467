#include "ViewWindowHost.h"

#include "Draw3D.h"

#include <utility>

TViewWindowHost::TViewWindowHost(TDraw3D& Draw3D, std::function<void(int)> PauseAction)
    : Draw3D_(Draw3D), Pause_(std::move(PauseAction))
{
}

void TViewWindowHost::ShowViewWindow()
{
    Draw3D_.show();
}

void TViewWindowHost::RepaintImage()
{
    Draw3D_.RepaintImage();
}

void TViewWindowHost::Pause(int Milliseconds)
{
    Pause_(Milliseconds);
}

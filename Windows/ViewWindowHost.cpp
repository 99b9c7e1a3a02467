#include "ViewWindowHost.h"

#include "Draw3D.h"
#include "ImageView.h"

#include <utility>

TViewWindowHost::TViewWindowHost(TDraw3D& Draw3D, std::function<void(int)> PauseAction)
    : Draw3D_(Draw3D), Pause_(std::move(PauseAction))
{
}

void TViewWindowHost::ShowViewWindow()
{
    Draw3D_.show();
    // A pass has started: from its first repaint on the picture is a drawing,
    // and the hint that asks for one has done its job.
    Draw3D_.ImageControl->SetHint({});
}

void TViewWindowHost::RepaintImage()
{
    Draw3D_.RepaintImage();
}

void TViewWindowHost::Pause(int Milliseconds)
{
    Pause_(Milliseconds);
}

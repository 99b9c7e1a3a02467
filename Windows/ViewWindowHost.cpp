#include "ViewWindowHost.h"

#include "ViewWindow.h"
#include "ImageView.h"

#include <utility>

ViewWindowHost::ViewWindowHost(ViewWindow& scene, std::function<void(int)> pauseAction)
    : view_(scene), pause_(std::move(pauseAction))
{
}

void ViewWindowHost::ShowViewWindow()
{
    view_.show();
    // A pass has started: from its first repaint on the picture is a drawing,
    // and the hint that asks for one has done its job.
    view_.ImageControl->SetHint({});
}

void ViewWindowHost::RepaintImage()
{
    view_.RepaintImage();
}

void ViewWindowHost::Pause(int milliseconds)
{
    pause_(milliseconds);
}

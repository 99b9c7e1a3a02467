#include "ChangeRuns.h"

bool ChangeRuns::Join(Kind kind, std::optional<PanelField> field, Clock::time_point now)
{
    // A drag ends only with its release; typing and the wheel when they rest.
    const bool continues = open_ && open_->What == kind && open_->Field == field &&
                           (kind == Kind::Drag || now - open_->Last <= Rest);
    if (continues) {
        open_->Last = now;
        return false;
    }
    open_ = Run{kind, field, now};
    return true;
}

bool ChangeRuns::End()
{
    const bool wasOpen = open_.has_value();
    open_.reset();
    return wasOpen;
}

#pragma once

#include "PanelField.h"

#include <chrono>
#include <optional>

// Which changes of the setup make one step of the undo history. Each pass
// records the setup it draws; a run of changes that belong together draws
// many setups but is one step. A run is:
//   - typing into one field, until the field is left or the typing rests;
//   - a run of wheel notches, until the wheel rests;
//   - a drag, from press to release.
// Any other change, or a change of another kind or field, ends the run
// open before it.
class ChangeRuns {
public:
    using Clock = std::chrono::steady_clock;

    enum class Kind { Typing, Wheel, Drag };

    // How long typing or the wheel rests before the next change is a step of
    // its own.
    static constexpr std::chrono::milliseconds Rest{500};

    // A change of Kind (typing: into Field) at Now. True when it begins a
    // new run, which ends the one open before it; false when it continues
    // the open run.
    bool Join(Kind kind, std::optional<PanelField> field, Clock::time_point now);
    // Ends the open run; true when there was one.
    bool End();

    bool Open() const { return open_.has_value(); }
    bool TypingIn(PanelField field) const
    {
        return open_ && open_->What == Kind::Typing && open_->Field == field;
    }

private:
    struct Run {
        Kind What;
        std::optional<PanelField> Field;
        Clock::time_point Last;
    };

    std::optional<Run> open_;
};

#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <vector>

// Disables widgets and actions for as long as it lives, so that nothing the
// user does can reach them while a pass runs, and gives each back the state
// it had. An action whose property AvailableDuringPass is true is left
// alone.
//
// The focus comes back to where it was. Disabling the focused field would
// move the focus on, which counts as leaving the field (and a left field
// acts: X1 recomputes y2, an angle is pulled into its range). So a field
// about to be disabled first hands the focus to its window, for the reason
// a deactivated window gives, which is no leave; it gets it back at the end.
class InputLock {
public:
    InputLock(const std::vector<QWidget*>& widgets, const std::vector<QAction*>& actions);
    ~InputLock();

    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    // The property that keeps an action enabled during a pass.
    static constexpr const char* AvailableDuringPass = "AvailableDuringPass";

private:
    template <class Item>
    struct Kept {
        QPointer<Item> Pointer;
        bool Enabled;
    };

    std::vector<Kept<QWidget>> widgets_;
    std::vector<Kept<QAction>> actions_;
    // The focused field that handed the focus to its window, if any.
    QPointer<QWidget> parked_;
};

/*
 * Implements the scoped lock. The constructor records each widget's and each action's enabled
 * state, then disables it. If the focus sits in one of the widgets, it is first parked on that
 * widget's window. The destructor gives the states and the focus back. QPointer lets it skip
 * anything deleted in the meantime.
 */
#include "InputLock.h"

#include <QApplication>

#include <algorithm>

namespace {

// Whether disabling the widgets disables Widget: it is one of them or lies
// within one.
bool AmongOrWithin(const QWidget* widget, const std::vector<QWidget*>& widgets)
{
    // A widget counts when it is one of the list or a descendant of one of them.
    return std::any_of(widgets.begin(), widgets.end(), [widget](const QWidget* disabled) {
        return disabled == widget || disabled->isAncestorOf(widget);
    });
}

}  // namespace

InputLock::InputLock(const std::vector<QWidget*>& widgets, const std::vector<QAction*>& actions)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && AmongOrWithin(focus, widgets)) {
        parked_ = focus;
        // The focus is parked before anything is disabled, so that disabling cannot move it on by
        // itself.
        focus->window()->setFocus(Qt::ActiveWindowFocusReason);
    }
    for (QAction* action : actions) {
        // Flagged actions are neither recorded nor touched, so the destructor leaves them as they
        // are.
        if (action->property(AvailableDuringPass).toBool())
            continue;
        actions_.push_back({action, action->isEnabled()});
        action->setEnabled(false);
    }
    for (QWidget* widget : widgets) {
        widgets_.push_back({widget, widget->isEnabled()});
        widget->setEnabled(false);
    }
}

InputLock::~InputLock()
{
    // States come back before the focus does, because a widget that is still disabled cannot take
    // the focus.
    for (const Kept<QWidget>& kept : widgets_)
        if (kept.Pointer)
            kept.Pointer->setEnabled(kept.Enabled);
    for (const Kept<QAction>& kept : actions_)
        if (kept.Pointer)
            kept.Pointer->setEnabled(kept.Enabled);
    // Unless the user has put the focus elsewhere in that window meanwhile.
    if (parked_ && parked_->isEnabled() && parked_->window()->focusWidget() == parked_->window())
        parked_->setFocus(Qt::ActiveWindowFocusReason);
}

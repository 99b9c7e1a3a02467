#pragma once

#include <QFocusEvent>

// Whether a focus loss means the user left the field for another control of
// the same window. Deactivating the whole window, or opening a popup menu
// over it, leaves the field focused where the user comes back to it, so it
// is not a leave.
inline bool LeavesTheField(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

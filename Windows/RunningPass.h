#pragma once

#include "InputLock.h"
#include "WorkbenchView.h"

#include <QObject>

#include <optional>
#include <vector>

class ControlPanel;
class QShortcut;
class ViewWindow;
class Workbench;

// What the two windows do around a drawing pass while it runs, on the one
// thread.
//
// An animation is shown as it plays: from its start the inputs that would
// start another pass or change its inputs are disabled, and Esc in either
// window stops it. A surface pass is quick as a rule and changes nothing
// around it; only when it turns out long does it become the same (the
// progress line offers Cancel instead of Stop). A long pass (or a long
// frame) also shows the progress line and the busy cursor.
class RunningPass : public QObject {
    Q_OBJECT

public:
    RunningPass(ControlPanel& panel, ViewWindow& view, Workbench& workbench, PassKind kind);
    ~RunningPass() override;

    PassKind Kind() const { return kind_; }

    // A long pass: disables the inputs (a surface pass; the animation has
    // from its start), offers Esc and the progress line, shows the busy
    // cursor.
    bool Long() const { return long_; }
    void BecomeLong();
    void ShowRowProgress(int row, int rows);
    void ShowFrameProgress(int frame, int frames);

private:
    std::vector<QWidget*> LockedWidgets() const;
    std::vector<QAction*> LockedActions() const;
    void Lock();
    void RequestStop();

    ControlPanel& panel_;
    ViewWindow& view_;
    Workbench& workbench_;
    PassKind kind_;
    bool long_ = false;
    std::optional<InputLock> lock_;
    std::vector<QShortcut*> stopKeys_;
    bool busyCursor_ = false;
};

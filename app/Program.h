#pragma once

#include "PlatformActions.h"
#include "Workbench.h"
#include "WorkbenchView.h"

#include <memory>

class QSettings;
class AnimationSpeedMenu;
class ControlPanel;
class DrawingMenu;
class NotationMenu;
class PictureViewCommands;
class SetupCommands;
class ViewExploration;
class ViewExport;
class ViewHandout;
class ViewWindow;
class ViewWindowHost;

// One run of the program: the workbench, the two windows that show it (the
// view window, the main window, and the control panel), the commands of the
// view window's menus and the host that shows the passes, made and wired
// here. Making it shows both windows and draws the start-up picture, which
// is the first step of the history. The application object must exist
// first.
class Program : private WorkbenchView {
public:
    // Remembered, when given, holds the view window's place and size and
    // whether the picture fits the window, as the last run left them.
    explicit Program(const QSettings* remembered = nullptr);
    ~Program() override;

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // What the view window and the "Fit picture to window" choice are now,
    // for the next run.
    void Remember(QSettings& settings) const;

    Workbench& Bench() { return workbench_; }
    ViewWindow& View() const { return *view_; }
    ControlPanel& Panel() const { return *panel_; }
    ViewWindowHost& Host() const { return *host_; }
    SetupCommands& Setups() const { return *setups_; }
    PictureViewCommands& Sizing() const { return *sizing_; }

    // What the program asks of the platform: the animation's hold, ending
    // the program and the report of a fault. Tests replace them.
    PlatformActions Platform;

private:
    void CreateCommands();
    void Wire();
    void FaultRaised(const FloatFault& fault) override;

    Workbench workbench_;
    std::unique_ptr<ViewWindow> view_;
    std::unique_ptr<ControlPanel> panel_;
    std::unique_ptr<ViewWindowHost> host_;
    // Owned by the view window.
    SetupCommands* setups_ = nullptr;
    ViewExploration* exploration_ = nullptr;
    ViewExport* export_ = nullptr;
    ViewHandout* handout_ = nullptr;
    DrawingMenu* drawing_ = nullptr;
    NotationMenu* notation_ = nullptr;
    PictureViewCommands* sizing_ = nullptr;
    AnimationSpeedMenu* speed_ = nullptr;
};

#include "Program.h"

#include "AnimationSpeedMenu.h"
#include "ControlPanel.h"
#include "DrawingMenu.h"
#include "FileDrop.h"
#include "MessageTexts.h"
#include "NotationMenu.h"
#include "PictureViewCommands.h"
#include "SetupCommands.h"
#include "ViewExploration.h"
#include "ViewExport.h"
#include "ViewHandout.h"
#include "ViewMenus.h"
#include "ViewWindow.h"
#include "ViewWindowHost.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QMenu>

Program::Program(const QSettings* remembered)
    : view_(std::make_unique<ViewWindow>(workbench_)),
      panel_(std::make_unique<ControlPanel>(workbench_))
{
    // A fault's message box is centred over the panel, where it was typed.
    Platform = DefaultPlatformActions(panel_.get());
    host_ = std::make_unique<ViewWindowHost>(workbench_, *view_, *panel_, Platform);
    CreateCommands();
    Wire();
    workbench_.AddView(*this);

    const ViewOptions& size = workbench_.Setup().View;
    PlaceWindows(*panel_, *view_, size.Width, size.Height);
    if (remembered != nullptr)
        RestoreViewWindow(*view_, *sizing_, *remembered);
    // The start-up picture, drawn by the pass F5 runs (unless fitting the
    // picture to the window has drawn it already).
    if (!workbench_.CurrentScene().Complete)
        workbench_.Draw();
    workbench_.MakeStartingPoint();
}

Program::~Program()
{
    workbench_.RemoveView(*this);
}

void Program::CreateCommands()
{
    ViewWindow& view = *view_;
    exploration_ = new ViewExploration(view, workbench_, *panel_);
    setups_ = new SetupCommands(view, workbench_, [this] { Platform.Quit(); });
    export_ = new ViewExport(view, workbench_);
    handout_ = new ViewHandout(view, workbench_);
    drawing_ = new DrawingMenu(view, workbench_);
    notation_ = new NotationMenu(view, workbench_);
    sizing_ = new PictureViewCommands(view, workbench_);
    speed_ = new AnimationSpeedMenu(view, workbench_);
}

void Program::Wire()
{
    FillViewMenus(*view_, {*setups_, *exploration_, *export_, *handout_, *drawing_, *notation_,
                           *sizing_, *speed_});
    view_->AddPictureAction(*speed_->Menu->menuAction());
    // The file shortcuts work from the panel too, where the setup is typed.
    // Undo and Redo stay with the view window: in a field of the panel,
    // Ctrl+Z undoes the typing.
    panel_->addActions({setups_->NewAction, setups_->OpenAction, setups_->SaveAction,
                        setups_->SaveAsAction, setups_->ExitAction});
    QObject::connect(panel_.get(), &ControlPanel::ExitRequested, setups_, &SetupCommands::Exit);
    // A setup file dropped onto either window is opened.
    const auto open = [this](const QString& path) { setups_->OpenFile(path); };
    new FileDrop(*panel_, open);
    new FileDrop(*view_, open);
}

void Program::Remember(QSettings& settings) const
{
    RememberViewWindow(*view_, *sizing_, settings);
}

void Program::FaultRaised(const FloatFault& fault)
{
    Platform.ShowFault(MessageTexts::Fault(fault));
}

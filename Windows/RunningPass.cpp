#include "RunningPass.h"

#include "ControlPanel.h"
#include "ImageView.h"
#include "PassProgress.h"
#include "SpinEdit.h"
#include "ViewWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <utility>

RunningPass::RunningPass(ControlPanel& panel, PassKind kind)
    : panel_(panel), view_(*panel.View), kind_(kind), pictureBefore_(view_.Image()),
      sceneBefore_(view_.CurrentScene())
{
    // Until the pass shows a picture, the screen shows the one before it,
    // whatever the pass has cleared meanwhile.
    view_.ImageControl->ShowInstead(&pictureBefore_);
    if (kind_ == PassKind::Animation) {
        startText_ = panel_.StartButton->text();
        panel_.StartButton->setText(tr("Stop"));
        Lock();
    }
}

RunningPass::~RunningPass()
{
    Unfreeze();
    view_.Progress->Finish();
    for (QShortcut* key : stopKeys_)
        delete key;
    lock_.reset();
    if (kind_ == PassKind::Animation)
        panel_.StartButton->setText(startText_);
    if (busyCursor_)
        QApplication::restoreOverrideCursor();
}

bool RunningPass::Stopping() const
{
    return stopRequested_ || !view_.isVisible();
}

// The panel's inputs and the picture (dragging, the wheel, its menu). Start
// stays for the animation, where it reads Stop.
std::vector<QWidget*> RunningPass::LockedWidgets() const
{
    std::vector<QWidget*> widgets{
        panel_.Alpha,    panel_.Beta,     panel_.EyeDistance, panel_.LightAlpha, panel_.LightBeta,
        panel_.X1,       panel_.X2,       panel_.Y1,          panel_.Y2,         panel_.PresetList,
        panel_.FormulaX, panel_.FormulaY, panel_.FormulaZ,    panel_.R1,         panel_.R2,
        panel_.S1,       panel_.S2,       view_.ImageControl};
    if (kind_ == PassKind::Surface)
        widgets.push_back(panel_.StartButton);
    return widgets;
}

// Every command of both windows (their shortcuts and menus): each would
// start a pass, change its inputs or open a dialog over it.
std::vector<QAction*> RunningPass::LockedActions() const
{
    std::vector<QAction*> actions;
    for (QObject* window : {static_cast<QObject*>(&panel_), static_cast<QObject*>(&view_)})
        for (QAction* action : window->findChildren<QAction*>())
            actions.push_back(action);
    return actions;
}

void RunningPass::Lock()
{
    lock_.emplace(LockedWidgets(), LockedActions());
    for (QWidget* window : {static_cast<QWidget*>(&panel_), static_cast<QWidget*>(&view_)}) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &RunningPass::RequestStop);
        stopKeys_.push_back(key);
    }
}

void RunningPass::BecomeLong()
{
    if (long_)
        return;
    long_ = true;
    if (!lock_)
        Lock();
    view_.Progress->Start(kind_ == PassKind::Animation ? tr("Stop") : tr("Cancel"),
                          [this] { RequestStop(); });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    busyCursor_ = true;
}

void RunningPass::ShowRowProgress(int row, int rows)
{
    view_.Progress->SetProgress(tr("Drawing row %1 of %2 (Esc cancels)").arg(row).arg(rows), row,
                                rows);
}

void RunningPass::ShowFrameProgress(int frame, int frames)
{
    view_.Progress->SetProgress(tr("Frame %1 of %2 (Esc stops)").arg(frame).arg(frames), frame,
                                frames);
}

void RunningPass::HandleEvents()
{
    QCoreApplication::processEvents();
}

void RunningPass::Unfreeze()
{
    view_.ImageControl->ShowInstead(nullptr);
}

void RunningPass::ShowFrame()
{
    Unfreeze();
    view_.RepaintImage();
    ++framesShown_;
    if (kind_ == PassKind::Animation)
        sceneOfFrame_ = view_.CurrentScene();
}

void RunningPass::ShowPicture()
{
    Unfreeze();
    view_.RepaintImage();
}

bool RunningPass::RestoreAfterStop()
{
    Unfreeze();
    const bool framesStand = kind_ == PassKind::Animation && framesShown_ > 0;
    if (framesStand) {
        // The picture is the last frame shown; the rows built after it go.
        std::swap(view_.CurrentScene(), sceneOfFrame_);
        view_.CurrentScene().Complete = true;
    } else {
        std::swap(view_.Image(), pictureBefore_);
        std::swap(view_.CurrentScene(), sceneBefore_);
    }
    view_.RepaintImage();
    return framesStand;
}

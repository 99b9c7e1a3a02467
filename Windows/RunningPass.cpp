/*
 * One RunningPass lives for the length of a drawing pass, and its destructor undoes whatever it
 * set up: the progress line, the Esc shortcuts, the input lock and the busy cursor. An animation
 * locks at construction; a surface pass locks only if BecomeLong is called. The Esc shortcuts and
 * the progress line's button both end up in RequestStop, which asks the workbench to cancel.
 */
#include "RunningPass.h"

#include "ControlPanel.h"
#include "ImageView.h"
#include "PassProgress.h"
#include "ViewWindow.h"
#include "Workbench.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>

RunningPass::RunningPass(ControlPanel& panel, ViewWindow& view, Workbench& workbench,
                         PassKind kind)
    : panel_(panel), view_(view), workbench_(workbench), kind_(kind)
{
    if (kind_ == PassKind::Animation)
        Lock();
}

RunningPass::~RunningPass()
{
    // Finish is called whether or not the progress line was ever started.
    view_.Progress().Finish();
    for (QShortcut* key : stopKeys_)
        delete key;
    lock_.reset();
    // The override cursor is restored only if this pass set it, so the override cursor stack stays
    // balanced.
    if (busyCursor_)
        QApplication::restoreOverrideCursor();
}

void RunningPass::RequestStop()
{
    workbench_.Cancel();
}

// The panel's inputs and the picture (dragging, the wheel, its menu).
std::vector<QWidget*> RunningPass::LockedWidgets() const
{
    std::vector<QWidget*> widgets = panel_.PassInputs(kind_);
    widgets.push_back(&view_.ImageControl());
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
        // One shortcut per window, each limited to its own window, so Esc works in whichever of
        // the two is active.
        auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &RunningPass::RequestStop);
        stopKeys_.push_back(key);
    }
}

void RunningPass::BecomeLong()
{
    // A second call returns here; without it a second busy cursor would be pushed and only one
    // restored.
    if (long_)
        return;
    long_ = true;
    // An animation is already locked from its constructor; emplacing again would replace its lock
    // and add a second pair of Esc shortcuts.
    if (!lock_)
        Lock();
    view_.Progress().Start(kind_ == PassKind::Animation ? tr("Stop") : tr("Cancel"),
                           [this] { RequestStop(); });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    busyCursor_ = true;
}

void RunningPass::ShowRowProgress(int row, int rows)
{
    view_.Progress().SetProgress(tr("Drawing row %1 of %2 (Esc cancels)").arg(row).arg(rows), row,
                                 rows);
}

void RunningPass::ShowFrameProgress(int frame, int frames)
{
    view_.Progress().SetProgress(tr("Frame %1 of %2 (Esc stops)").arg(frame).arg(frames), frame,
                                 frames);
}

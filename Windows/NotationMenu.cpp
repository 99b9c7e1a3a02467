/*
 * Builds the View menu's notation actions and keeps their checks in step with the workbench's
 * setup. Each action's handler copies the setup's view options, changes one of them, and hands the
 * whole copy back through SetOptions. SetupChanged overrides WorkbenchView's and is called once by
 * the constructor before AddView registers this object with the workbench. The event filter on the
 * picture records where its context menu was asked for, so "Mark point here" marks that pixel and
 * not where the mouse is at the click.
 */
#include "NotationMenu.h"

#include "ImageView.h"
#include "MarkedPointsDialog.h"
#include "ViewOptions.h"
#include "ViewWindow.h"
#include "WindowAction.h"
#include "Workbench.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

// The menu and the action group get Qt parents, the window and this object, and are deleted with
// them. The workbench reference must outlive this object, since the destructor still uses it.
NotationMenu::NotationMenu(ViewWindow& window, Workbench& workbench)
    : QObject(&window), AxisMenu(new QMenu(tr("&Axis"), &window)),
      AxisActions(new QActionGroup(this)),
      SideViewAction(
          CreateWindowAction(this, window, "SideViewAction", tr("Si&de view (Monge sheet)"), {})),
      PointsAction(
          CreateWindowAction(this, window, "MarkedPointsAction", tr("Mar&ked points…"), {})),
      MarkHereAction(new QAction(tr("Mark point here"), this)), workbench_(workbench)
{
    setObjectName(QStringLiteral("NotationMenu"));
    AxisMenu->menuAction()->setObjectName(QStringLiteral("AxisMenuAction"));
    MarkHereAction->setObjectName(QStringLiteral("MarkHereAction"));
    // Each choice carries its AxisKind as an int, which the group's triggered handler reads back
    // from the action's data and casts; the three values must stay distinct.
    AddMenuChoice(AxisActions, AxisMenu, tr("&Strip"), QStringLiteral("AxisStrip"),
                  static_cast<int>(AxisKind::Strip));
    AddMenuChoice(AxisActions, AxisMenu, tr("&Dash-dot line"), QStringLiteral("AxisLine"),
                  static_cast<int>(AxisKind::Line));
    AddMenuChoice(AxisActions, AxisMenu, tr("&None"), QStringLiteral("AxisNone"),
                  static_cast<int>(AxisKind::None));
    SideViewAction->setCheckable(true);

    // The options are copied, one field is changed, and the whole copy is set, so every other
    // option keeps the setup's value.
    connect(AxisActions, &QActionGroup::triggered, this, [this](QAction* action) {
        ViewOptions chosen = workbench_.Setup().View;
        chosen.Axis = static_cast<AxisKind>(action->data().toInt());
        workbench_.SetOptions(chosen);
    });
    connect(SideViewAction, &QAction::triggered, this, [this](bool checked) {
        ViewOptions chosen = workbench_.Setup().View;
        chosen.SideView = checked;
        workbench_.SetOptions(chosen);
    });
    // A cancelled dialog gives nothing and leaves the setup untouched.
    connect(PointsAction, &QAction::triggered, this, [this] {
        ViewOptions chosen = workbench_.Setup().View;
        if (const auto points = AskPoints(chosen.Marks)) {
            chosen.Marks = *points;
            workbench_.SetOptions(chosen);
        }
    });
    connect(MarkHereAction, &QAction::triggered, this, [this] { MarkAt(menuAt_); });
    // Capturing the window by reference holds because the window is this object's parent and so
    // outlives it.
    AskPoints = [&window](const std::vector<MarkedPoint>& present) {
        return MarkedPointsDialog::Ask(&window, present);
    };
    // In the picture's context menu, after "Show control panel".
    QWidget& image = window.ImageControl();
    // value(3) is the fourth action, or a null pointer when there are fewer than four, and then
    // insertAction appends at the end.
    const QList<QAction*> pictureActions = image.actions();
    image.insertAction(pictureActions.value(3), MarkHereAction);
    image.installEventFilter(this);
    // The checks start from the present setup before the workbench knows of this view.
    SetupChanged();
    workbench_.AddView(*this);
}

NotationMenu::~NotationMenu()
{
    // Undoes the constructor's AddView.
    workbench_.RemoveView(*this);
}

void NotationMenu::MarkAt(QPoint at)
{
    // The widget's pixel goes to the workbench as doubles: pixel (120, 45) becomes (120.0, 45.0).
    workbench_.MarkAt({static_cast<double>(at.x()), static_cast<double>(at.y())});
}

bool NotationMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The position is only recorded; the base result is returned, so the event still reaches the
    // picture and its menu opens.
    if (event->type() == QEvent::ContextMenu)
        menuAt_ = static_cast<const QContextMenuEvent&>(*event).pos();
    return QObject::eventFilter(watched, event);
}

void NotationMenu::SetupChanged()
{
    const ViewOptions& options = workbench_.Setup().View;
    CheckMenuChoice(AxisActions, static_cast<int>(options.Axis));
    // setChecked emits no triggered signal, so bringing the check in line with the setup does not
    // call SetOptions again.
    SideViewAction->setChecked(options.SideView);
}

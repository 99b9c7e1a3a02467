/*
 * Shows and edits the setup's view options through the View menu. Every choice copies the setup's
 * options, changes one of them and hands the copy to SetOptions; SetupChanged then checks the
 * choices that match the setup. The menu registers as a workbench view at the end of its
 * constructor and unregisters in its destructor.
 */
#include "DrawingMenu.h"

#include "ViewOptions.h"
#include "WindowAction.h"
#include "Workbench.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

DrawingMenu::DrawingMenu(QWidget& window, Workbench& workbench)
    : QObject(&window), ProjectionMenu(new QMenu(tr("&Projection"), &window)),
      StyleMenu(new QMenu(tr("&Style"), &window)), ProjectionActions(new QActionGroup(this)),
      StyleActions(new QActionGroup(this)), LineEveryAction(new QAction(tr("&Line every…"), this)),
      workbench_(workbench)
{
    setObjectName(QStringLiteral("DrawingMenu"));
    ProjectionMenu->menuAction()->setObjectName(QStringLiteral("ProjectionMenuAction"));
    StyleMenu->menuAction()->setObjectName(QStringLiteral("StyleMenuAction"));
    LineEveryAction->setObjectName(QStringLiteral("LineEveryAction"));
    // Each choice carries its enum value as data, which the triggered handlers below cast back
    // into the option.
    AddMenuChoice(ProjectionActions, ProjectionMenu, tr("&Central"),
                  QStringLiteral("ProjectionCentral"), static_cast<int>(ProjectionKind::Central));
    AddMenuChoice(ProjectionActions, ProjectionMenu, tr("&Parallel (axonometry)"),
                  QStringLiteral("ProjectionParallel"), static_cast<int>(ProjectionKind::Parallel));
    AddMenuChoice(ProjectionActions, ProjectionMenu, tr("&Monge (front view and plan)"),
                  QStringLiteral("ProjectionMonge"), static_cast<int>(ProjectionKind::Monge));
    AddMenuChoice(StyleActions, StyleMenu, tr("&Shaded"), QStringLiteral("StyleShaded"),
                  static_cast<int>(SurfaceStyle::Shaded));
    AddMenuChoice(StyleActions, StyleMenu, tr("Shaded with &lines"),
                  QStringLiteral("StyleShadedLines"), static_cast<int>(SurfaceStyle::ShadedLines));
    AddMenuChoice(StyleActions, StyleMenu, tr("Li&nes"), QStringLiteral("StyleLines"),
                  static_cast<int>(SurfaceStyle::Lines));

    // Starting from a copy of the present options keeps the style and line spacing, so only the
    // projection changes.
    connect(ProjectionActions, &QActionGroup::triggered, this, [this](QAction* action) {
        ViewOptions chosen = workbench_.Setup().View;
        chosen.Projection = static_cast<ProjectionKind>(action->data().toInt());
        workbench_.SetOptions(chosen);
    });
    connect(StyleActions, &QActionGroup::triggered, this, [this](QAction* action) {
        ViewOptions chosen = workbench_.Setup().View;
        chosen.Style = static_cast<SurfaceStyle>(action->data().toInt());
        workbench_.SetOptions(chosen);
    });
    connect(LineEveryAction, &QAction::triggered, this, [this] {
        ViewOptions chosen = workbench_.Setup().View;
        // Cancelling gives no value, and SetOptions is then not called.
        if (const std::optional<int> every = AskLineEvery(chosen.LineEvery)) {
            chosen.LineEvery = *every;
            workbench_.SetOptions(chosen);
        }
    });
    // The default asks in an integer dialog bounded by LineEveryRange, starting at the present K
    // in steps of 1; ok stays false when cancelled.
    AskLineEvery = [&window](int present) -> std::optional<int> {
        bool ok = false;
        const int every = QInputDialog::getInt(
            &window, tr("Line every"), tr("A mesh line along every K-th grid line, K:"), present,
            LineEveryRange.Least, LineEveryRange.Most, 1, &ok);
        return ok ? std::optional(every) : std::nullopt;
    };
    // The checks match the setup before any change arrives; registering comes last, once every
    // member is set.
    SetupChanged();
    workbench_.AddView(*this);
}

DrawingMenu::~DrawingMenu()
{
    workbench_.RemoveView(*this);
}

void DrawingMenu::SetupChanged()
{
    // Only the submenus show state; Line every has nothing to check.
    const ViewOptions& options = workbench_.Setup().View;
    CheckMenuChoice(ProjectionActions, static_cast<int>(options.Projection));
    CheckMenuChoice(StyleActions, static_cast<int>(options.Style));
}

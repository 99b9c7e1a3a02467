#include "DrawingMenu.h"

#include "ViewOptions.h"
#include "ViewWindow.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

DrawingMenu::DrawingMenu(ViewWindow& view)
    : QObject(&view), ProjectionMenu(new QMenu(tr("&Projection"), &view)),
      StyleMenu(new QMenu(tr("&Style"), &view)), ProjectionActions(new QActionGroup(this)),
      StyleActions(new QActionGroup(this)), LineEveryAction(new QAction(tr("&Line every…"), this))
{
    setObjectName(QStringLiteral("DrawingMenu"));
    ProjectionMenu->menuAction()->setObjectName(QStringLiteral("ProjectionMenuAction"));
    StyleMenu->menuAction()->setObjectName(QStringLiteral("StyleMenuAction"));
    LineEveryAction->setObjectName(QStringLiteral("LineEveryAction"));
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

    connect(ProjectionActions, &QActionGroup::triggered, this, [this](QAction* action) {
        DrawingStyle chosen = drawing_;
        chosen.Projection = static_cast<ProjectionKind>(action->data().toInt());
        Choose(chosen);
    });
    connect(StyleActions, &QActionGroup::triggered, this, [this](QAction* action) {
        DrawingStyle chosen = drawing_;
        chosen.Style = static_cast<SurfaceStyle>(action->data().toInt());
        Choose(chosen);
    });
    connect(LineEveryAction, &QAction::triggered, this, [this] {
        if (const std::optional<int> every = AskLineEvery(drawing_.LineEvery)) {
            DrawingStyle chosen = drawing_;
            chosen.LineEvery = *every;
            Choose(chosen);
        }
    });
    AskLineEvery = [&view](int present) -> std::optional<int> {
        bool ok = false;
        const int every = QInputDialog::getInt(
            &view, tr("Line every"), tr("A mesh line along every K-th grid line, K:"), present,
            LineEveryRange.Least, LineEveryRange.Most, 1, &ok);
        return ok ? std::optional(every) : std::nullopt;
    };
    SetDrawing(drawing_);
}

void DrawingMenu::SetDrawing(const DrawingStyle& drawing)
{
    drawing_ = drawing;
    CheckMenuChoice(ProjectionActions, static_cast<int>(drawing.Projection));
    CheckMenuChoice(StyleActions, static_cast<int>(drawing.Style));
}

void DrawingMenu::Choose(const DrawingStyle& drawing)
{
    SetDrawing(drawing);
    emit DrawingChosen();
}

#include "DrawingMenu.h"

#include "ViewOptions.h"
#include "ViewWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

namespace {

// A checkable action of an exclusive group, its choice in its data.
QAction* AddChoice(QActionGroup* group, QMenu* menu, const QString& text, const char* name,
                   int value)
{
    auto* action = new QAction(text, group);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setData(value);
    menu->addAction(action);
    return action;
}

}  // namespace

DrawingMenu::DrawingMenu(ViewWindow& view)
    : QObject(&view), ProjectionMenu(new QMenu(tr("&Projection"), &view)),
      StyleMenu(new QMenu(tr("&Style"), &view)), ProjectionActions(new QActionGroup(this)),
      StyleActions(new QActionGroup(this)), LineEveryAction(new QAction(tr("&Line every…"), this))
{
    setObjectName(QStringLiteral("DrawingMenu"));
    ProjectionMenu->menuAction()->setObjectName(QStringLiteral("ProjectionMenuAction"));
    StyleMenu->menuAction()->setObjectName(QStringLiteral("StyleMenuAction"));
    LineEveryAction->setObjectName(QStringLiteral("LineEveryAction"));
    AddChoice(ProjectionActions, ProjectionMenu, tr("&Central"), "ProjectionCentral",
              static_cast<int>(ProjectionKind::Central));
    AddChoice(ProjectionActions, ProjectionMenu, tr("&Parallel (axonometry)"),
              "ProjectionParallel", static_cast<int>(ProjectionKind::Parallel));
    AddChoice(ProjectionActions, ProjectionMenu, tr("&Monge (front view and plan)"),
              "ProjectionMonge", static_cast<int>(ProjectionKind::Monge));
    AddChoice(StyleActions, StyleMenu, tr("&Shaded"), "StyleShaded",
              static_cast<int>(SurfaceStyle::Shaded));
    AddChoice(StyleActions, StyleMenu, tr("Shaded with &lines"), "StyleShadedLines",
              static_cast<int>(SurfaceStyle::ShadedLines));
    AddChoice(StyleActions, StyleMenu, tr("Li&nes"), "StyleLines",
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
    for (QAction* action : ProjectionActions->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(drawing.Projection));
    for (QAction* action : StyleActions->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(drawing.Style));
}

void DrawingMenu::Choose(const DrawingStyle& drawing)
{
    SetDrawing(drawing);
    emit DrawingChosen();
}

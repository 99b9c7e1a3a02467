/*
 * The View menu's three commands are made here as actions on the view window, each tied to one
 * handler. "Mesh steps…" asks through the replaceable AskSteps and hands the chosen steps to the
 * workbench as new options. "Fit picture to window" turns the scroll bars off and has the
 * workbench draw at the viewport's clamped size. While fitting is on, an event filter on the
 * viewport restarts a single-shot timer on each resize, so a run of resizes ends in one Refit,
 * which waits again while a pass is running.
 */
#include "PictureViewCommands.h"

#include "ViewWindow.h"
#include "WindowAction.h"
#include "Workbench.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QScrollArea>
#include <QSpinBox>

#include <algorithm>

namespace {

// Each box is limited to MeshStepsRange, so the dialog can only return steps inside it; the object
// name lets the box be found by name.
QSpinBox* StepsBox(QWidget* parent, const char* name, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(MeshStepsRange.Least, MeshStepsRange.Most);
    box->setValue(value);
    return box;
}

// The mesh steps dialog: two whole numbers, each 1 to 1000.
std::optional<MeshSteps> AskStepsInDialog(QWidget* parent, MeshSteps current)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("MeshStepsDialog"));
    dialog.setWindowTitle(PictureViewCommands::tr("Mesh steps"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* r = StepsBox(&dialog, "StepsR", current.R);
    QSpinBox* s = StepsBox(&dialog, "StepsS", current.S);
    form->addRow(PictureViewCommands::tr("Cells along &r:"), r);
    form->addRow(PictureViewCommands::tr("Cells along &s:"), s);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Any end but Accepted (Cancel, Esc, closing the dialog) gives nullopt; the boxes are read
    // only after acceptance.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return MeshSteps{r->value(), s->value()};
}

// Keeps a viewport side within PictureSideRange, so a tiny or huge client area still gives a
// picture size in range: a width below Least becomes Least.
int Side(int pixels)
{
    return std::clamp(pixels, PictureSideRange.Least, PictureSideRange.Most);
}

}  // namespace

PictureViewCommands::PictureViewCommands(ViewWindow& view, Workbench& workbench)
    : QObject(&view), view_(view), workbench_(workbench)
{
    setObjectName(QStringLiteral("PictureViewCommands"));
    MeshStepsAction = CreateWindowAction(this, view_, "MeshStepsAction", tr("&Mesh steps…"), {});
    FitToWindowAction =
        CreateWindowAction(this, view_, "FitToWindowAction", tr("&Fit picture to window"), {});
    FitToWindowAction->setCheckable(true);
    FullScreenAction =
        CreateWindowAction(this, view_, "FullScreenAction", tr("F&ull screen"), Qt::Key_F11);
    FullScreenAction->setCheckable(true);
    connect(MeshStepsAction, &QAction::triggered, this, &PictureViewCommands::AskMeshSteps);
    connect(FitToWindowAction, &QAction::toggled, this, &PictureViewCommands::SetFitting);
    connect(FullScreenAction, &QAction::triggered, this, &PictureViewCommands::ToggleFullScreen);
    // The default dialog opens over the view window; tests assign their own function after
    // construction.
    AskSteps = [this](MeshSteps current) { return AskStepsInDialog(&view_, current); };

    // A run of resizes (a window dragged larger) is drawn once it rests.
    refit_.setSingleShot(true);
    refit_.setInterval(RefitMilliseconds);
    connect(&refit_, &QTimer::timeout, this, &PictureViewCommands::Refit);
    // Fitting follows the viewport, the part that shows the picture, not the whole window.
    view_.PictureArea().viewport()->installEventFilter(this);
}

void PictureViewCommands::AskMeshSteps()
{
    ViewOptions chosen = workbench_.Setup().View;
    const std::optional<MeshSteps> steps = AskSteps({chosen.StepsR, chosen.StepsS});
    // The dialog's modal loop keeps events flowing, so a pass may be running when it closes; then
    // the answer is dropped and the options stay as they were.
    if (!steps || workbench_.Running())
        return;
    chosen.StepsR = steps->R;
    chosen.StepsS = steps->S;
    workbench_.SetOptions(chosen);
}

void PictureViewCommands::SetFitting(bool fitting)
{
    fitting_ = fitting;
    // Keeps the action in step when SetFitting is called directly; when called from the action's
    // toggled signal the state is already the same, and Qt emits toggled only on a change, so this
    // does not recurse.
    FitToWindowAction->setChecked(fitting);
    // A picture that fits needs no scroll bars; their coming and going
    // would change the size it is fitted to.
    const Qt::ScrollBarPolicy bars = fitting ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    view_.PictureArea().setHorizontalScrollBarPolicy(bars);
    view_.PictureArea().setVerticalScrollBarPolicy(bars);
    // Discards a refit still pending from earlier resizes; turning on refits at once, turning off
    // tells the workbench to stop fitting.
    refit_.stop();
    if (fitting)
        Refit();
    else
        workbench_.StopFitting();
}

void PictureViewCommands::ToggleFullScreen()
{
    if (view_.isFullScreen())
        view_.showNormal();
    else
        view_.showFullScreen();
    // Read back from the window rather than inverted, so the action shows the window's real state.
    FullScreenAction->setChecked(view_.isFullScreen());
}

bool PictureViewCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Each restart pushes the refit RefitMilliseconds further: resizes every 50 ms keep it waiting
    // until 150 ms after the last. The event is always passed on.
    if (fitting_ && event->type() == QEvent::Resize && watched == view_.PictureArea().viewport())
        refit_.start();
    return QObject::eventFilter(watched, event);
}

QSize PictureViewCommands::FittedSize() const
{
    const QWidget* client = view_.PictureArea().viewport();
    return {Side(client->width()), Side(client->height())};
}

void PictureViewCommands::Refit()
{
    // Guards against a timeout or call arriving after fitting was turned off.
    if (!fitting_)
        return;
    // A pass in progress draws into the picture: it is fitted after.
    if (workbench_.Running()) {
        // Retried every RefitMilliseconds until the pass has ended.
        refit_.start();
        return;
    }
    const QSize size = FittedSize();
    workbench_.FitTo({size.width(), size.height()});
}


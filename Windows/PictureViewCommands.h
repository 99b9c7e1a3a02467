#pragma once

#include "ViewOptions.h"

#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>
#include <optional>

class QAction;
class QEvent;
class ViewWindow;
class Workbench;

// The grid cells along r and along s.
struct MeshSteps {
    int R = 80;
    int S = 20;
};

// The View menu's commands on what is drawn and how large: "Mesh steps…"
// (the grid's cells along r and s), "Fit picture to window" (the picture
// drawn at the size of the area that shows it, again whenever that area's
// size changes, once it rests) and "Full screen" (F11), for a projector.
// The mesh steps and the picture's size are the setup's: a pass draws
// them, and the setup saved holds them. The picture is always drawn at its
// real size, never scaled as a bitmap. Owned by the view window.
class PictureViewCommands : public QObject {
    Q_OBJECT

public:
    PictureViewCommands(ViewWindow& view, Workbench& workbench);

    // Asks for the mesh steps; new ones are drawn at once.
    void AskMeshSteps();
    // Turns fitting the picture to the window on or off; on, the picture
    // is drawn at the client area's size at once.
    void SetFitting(bool fitting);
    bool Fitting() const { return fitting_; }
    // The view window in full screen, or back as it was.
    void ToggleFullScreen();

    // How long the client area's size must rest before the picture is
    // drawn again at that size.
    static constexpr int RefitMilliseconds = 150;

    // The dialog of AskMeshSteps: the chosen steps, or nothing when
    // cancelled. Tests replace it.
    std::function<std::optional<MeshSteps>(MeshSteps current)> AskSteps;

    QAction* MeshStepsAction;
    QAction* FitToWindowAction;
    QAction* FullScreenAction;

protected:
    // The client area's changes of size, while the picture fits it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The picture at the client area's size, the window in its proportion,
    // drawn; nothing when the sizes agree already.
    void Refit();
    QSize FittedSize() const;

    ViewWindow& view_;
    Workbench& workbench_;
    bool fitting_ = false;
    QTimer refit_;
};

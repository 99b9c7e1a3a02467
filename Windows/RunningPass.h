#pragma once

#include "InputLock.h"
#include "Picture.h"
#include "Scene.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class ControlPanel;
class QShortcut;
class ViewWindow;

// The two passes the panel runs in the view window.
enum class PassKind { Surface, Animation };

// Thrown by the view window's host when the user stops a pass (Esc, Stop,
// Cancel, or closing the view window): no std::exception, so that nothing
// meant for failures takes it for one. The panel catches it.
struct PassStopped {};

// A drawing pass while it runs in the view window, on the one thread:
// everything the window does around it.
//
// An animation is shown as it plays: from its start the inputs that would
// start another pass or change its inputs are disabled, Start reads "Stop",
// and Esc in either window stops it. A surface pass is quick as a rule and
// changes nothing around it; only when it turns out long does it become
// the same (Cancel instead of Stop). A long pass (or a long frame) also
// shows the progress line and the busy cursor.
//
// The picture on the screen stays the one before the pass until the pass
// shows its first picture; a stop then restores what the stop leaves: the
// picture and scene from before the pass when no picture was shown (a
// cancelled surface pass), or the last frame the animation showed, with the
// scene that paints it.
class RunningPass : public QObject {
    Q_OBJECT

public:
    RunningPass(ControlPanel& panel, PassKind kind);
    ~RunningPass() override;

    PassKind Kind() const { return kind_; }

    void RequestStop() { stopRequested_ = true; }
    // Whether the pass is to end: the user asked, or the view window was
    // closed (which ends the program).
    bool Stopping() const;

    // A long pass: disables the inputs (a surface pass; the animation has
    // from its start), offers Esc and the progress line, shows the busy
    // cursor.
    bool Long() const { return long_; }
    void BecomeLong();
    void ShowRowProgress(int row, int rows);
    void ShowFrameProgress(int frame, int frames);

    // Handles the events that came meanwhile: what the user did reaches
    // only what the pass left enabled.
    void HandleEvents();

    // The picture as the pass has painted it goes on the screen; for the
    // animation, the scene of the frame is kept for a stop.
    void ShowFrame();
    // After a fault: the picture as the pass left it, on the screen.
    void ShowPicture();
    // After PassStopped: restores what the stop leaves and shows it. True
    // when the animation's frames stand (the picture is a finished frame),
    // false when everything is as it was before the pass.
    bool RestoreAfterStop();

private:
    std::vector<QWidget*> LockedWidgets() const;
    std::vector<QAction*> LockedActions() const;
    void Lock();
    void Unfreeze();

    ControlPanel& panel_;
    ViewWindow& view_;
    PassKind kind_;
    bool stopRequested_ = false;
    bool long_ = false;
    int framesShown_ = 0;
    // What a stop restores.
    Picture pictureBefore_;
    Scene sceneBefore_;
    Scene sceneOfFrame_;
    std::optional<InputLock> lock_;
    std::vector<QShortcut*> stopKeys_;
    QString startText_;
    bool busyCursor_ = false;
};

#pragma once

class FloatFault;

// The two passes the workbench runs.
enum class PassKind { Surface, Animation };

// How a pass ended:
//   Finished  - it ran to its end;
//   Stopped   - an animation was stopped after it had shown a frame: that
//               frame stands as the picture, with the scene that paints it;
//   Cancelled - it was stopped before it showed anything: the picture and
//               the scene are as they were before it;
//   Faulted   - a floating-point fault ended it: the picture stays as far
//               as it was painted.
enum class PassEnd { Finished, Stopped, Cancelled, Faulted };

// What a view of the workbench (a window, a page, a test) is told. Each
// call says what changed; the view reads the new values from the workbench.
// The calls come on the thread the workbench's commands run on, also from
// within a pass (PassStarted, and the host's calls in between).
class WorkbenchView {
public:
    virtual ~WorkbenchView() = default;

    // The setup changed: a field's text, the preset, an option.
    virtual void SetupChanged() {}
    // The document or the history changed: the file, whether the setup
    // differs from it, what Undo and Redo can do.
    virtual void DocumentChanged() {}
    // A pass begins; from here to PassEnded the workbench takes no command
    // that would start another.
    virtual void PassStarted(PassKind) {}
    // The pass has ended; the picture, the scene and the formula report are
    // what the end leaves.
    virtual void PassEnded(PassKind, PassEnd) {}
    // The picture shown changed size or content outside a pass.
    virtual void PictureChanged() {}
    // A floating-point fault ended a command; what the command did before
    // it stays done.
    virtual void FaultRaised(const FloatFault&) {}
};

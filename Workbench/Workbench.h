#pragma once

#include "ChangeRuns.h"
#include "DragTurn.h"
#include "Evaluator.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "PanelField.h"
#include "PassHost.h"
#include "Picture.h"
#include "PictureSetup.h"
#include "Scene.h"
#include "SetupDocument.h"
#include "SetupFile.h"
#include "SetupHistory.h"
#include "TriangleMedium.h"
#include "WorkbenchView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The picture's size in pixels.
struct PictureSize {
    int Width = PictureWidth;
    int Height = PictureHeight;
    bool operator==(const PictureSize&) const = default;
};

// The program's model: one setup (the panel's texts, the preset and every
// view option), the scene and the picture drawn from it, the undo history
// and the setup file it belongs to. The windows, and any other front end,
// are views of it: they show its values, send it commands and hear what
// changed through WorkbenchView. It knows nothing of how it is shown.
//
// Commands run on the caller's thread. A pass shows its progress through
// the pass host (PassHost.h), which may handle the user's events meanwhile;
// of the commands, only Cancel and a change of the animation's speed are
// taken while a pass runs. No command throws: a floating-point fault ends
// it and is told to the views (FaultRaised).
class Workbench {
public:
    using Clock = std::function<ChangeRuns::Clock::time_point()>;

    // Starts with the program's own setup and draws nothing. Now tells the
    // time that decides when typing and the wheel rest; tests give their own.
    explicit Workbench(Clock now = ChangeRuns::Clock::now);
    ~Workbench();

    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // --- Views and the pass host ------------------------------------------
    void AddView(WorkbenchView& view);
    void RemoveView(WorkbenchView& view);
    // Where passes show themselves; nullptr for nowhere (nothing is shown,
    // nothing waits).
    void SetPassHost(PassHost* host);

    // --- What it holds -----------------------------------------------------
    const PictureSetup& Setup() const { return setup_; }
    const Scene& CurrentScene() const { return scene_; }
    const Picture& Image() const { return picture_; }
    // The picture a screen shows now: while a pass has not yet shown its
    // first picture, the one from before the pass; else Image().
    const Picture& ShownPicture() const;
    // The picture the last pass painted, as a drawing for any medium (see
    // StoreDrawing.h); valid until the next command.
    PictureDrawing Drawing();
    // What the picture was drawn from: the setup of the last pass that
    // finished (or whose animation was stopped after a frame).
    const PictureSetup& Drawn() const { return drawn_; }
    // What the evaluator said about each formula in the last pass.
    const FormulaReport& Report() const { return report_; }
    const SetupDocument& Document() const { return document_; }
    bool Modified() const { return document_.IsModified(setup_); }
    bool CanUndo() const { return history_.CanUndo(setup_); }
    bool CanRedo() const { return history_.CanRedo(setup_); }
    // The pass running now, if any.
    std::optional<PassKind> Running() const { return running_; }
    bool StopRequested() const { return stopRequested_; }
    // The size the picture fits, while it fits a window.
    std::optional<PictureSize> Fitted() const { return fitted_; }

    // --- Changing the setup ------------------------------------------------
    // A whole setup; draws nothing. While the picture fits a window, the
    // setup takes the fitted size, and y2 its proportion.
    void Apply(const PictureSetup& setup);
    // One keystroke's change of Field: typing into one field is one undo
    // step, until the field is left or the typing rests. A view angle is
    // drawn at once, at every change.
    void Type(PanelField field, const std::string& text);
    // A change of Field that is a step of its own (an arrow of a spin edit).
    void SetField(PanelField field, const std::string& text);
    // The user left Field: its typing ends; leaving x1, x2 or y1 gives y2
    // the picture's proportion (y2 = y1 + (x2 - x1) * height / width).
    void LeaveField(PanelField field);
    // The preset the type list shows, or nullptr for a text that names
    // none. A preset fills the three formulas; nothing is drawn.
    void ChoosePreset(const Preset* preset);
    // The view options; a change of anything but the animation's speed is
    // drawn at once. The speed may change while a pass runs.
    void SetOptions(const ViewOptions& options);

    // --- Exploring by hand ---------------------------------------------------
    // A drag over the picture, at picture pixels: the angles follow the
    // mouse (DragTurn.h), each new pair drawn; the drag is one undo step.
    void BeginDrag(int x, int y);
    void DragTo(int x, int y);
    void EndDrag();
    // Notches of the wheel at At (120 a notch; a wheel turned away from the
    // user zooms in): the window zooms about the point under At; a run of
    // notches is one undo step. False when nothing zoomed.
    bool Zoom(PicturePoint at, int angleDelta);
    // The start-up window and angles, drawn.
    void ResetView();
    // Marks the surface's point under At, as the last finished pass painted
    // it (SurfacePick.h), with its r and s rounded to three decimals: a
    // marked point more, drawn, and a step of its own. False, with nothing
    // changed, when no face of the surface lies there or every letter is
    // taken.
    bool MarkAt(PicturePoint at);

    // --- Drawing -----------------------------------------------------------
    // The surface pass, with the setup as it stands.
    void Draw();
    // The screw animation, shown through the pass host.
    void Animate();
    // The animation shown through Host instead (a recording); its fault is
    // returned, not told to the views.
    PassEnd Animate(PassHost& host, std::optional<FloatFault>& fault);
    // Asks the running pass to stop at its next chance.
    void Cancel();

    // --- History -----------------------------------------------------------
    // Back to the state before the current one, drawn. What the setup holds
    // that no pass has drawn yet (typing, a speed) is a step of its own
    // first, so Redo brings it back.
    void Undo();
    void Redo();

    // --- Document ------------------------------------------------------------
    // The program's own setup, drawn, without a file.
    void New();
    // Reads the setup file at Path and draws it; the file becomes the
    // document, named DocumentName (Path when empty). A file that cannot be
    // read changes nothing; the reading is returned either way, with its
    // problems named as Path names the file.
    SetupReading Open(const std::string& path, const std::string& documentName = {});
    // Writes the setup to Path, which becomes the document. Returns why it
    // could not (nothing changed then), or nothing.
    std::optional<std::string> SaveAs(const std::string& path);

    // The setup as it stands becomes where the history and an untitled
    // document begin: what the program shows once it has started.
    void MakeStartingPoint();

    // --- The picture's size ----------------------------------------------------
    // The picture fits an area of this size (each side held between 16 and
    // 8000) from now on: a new size is drawn at once, y2 in proportion.
    void FitTo(PictureSize size);
    // The picture keeps its size from now on.
    void StopFitting();

private:
    class StoppingHost;

    // What a stop restores, taken as a pass starts: the picture and the
    // scene from before it (plain arrays: records, points and pixels, each
    // copied as one block), and how many frames the pass showed. The scene
    // of the last frame an animation showed is not copied: its store keeps
    // a mark of it (QuadStore::BackToShown).
    struct Snapshot {
        Picture PictureBefore;
        Scene SceneBefore;
        int FramesShown = 0;
    };

    // The setup becomes Next; views are told. Draws nothing.
    void Take(PictureSetup next);
    void TakeSize(PictureSetup& next);
    void ResizePicture();
    void JoinRun(ChangeRuns::Kind kind, std::optional<PanelField> field);
    void EndRun();
    void ChangeField(PanelField field, const std::string& text);
    // Takes and draws the state Step brings back from the history, if any.
    void Restore(const std::function<std::optional<PictureSetup>()>& step);
    void TurnTo(ViewAngles angles);

    PassHost& Host();
    void DrawNow();
    PassEnd RunPass(PassKind kind, PassHost& host, std::optional<FloatFault>& fault);
    void PlayPass(PassKind kind, const PictureSetup& drawing, PassHost& host,
                  FormulaReport& report);
    void EndPass(PassKind kind, PassEnd end);
    bool RestoreAfterStop(PassKind kind);
    void FrameShown();
    void ThrowIfStopping() const;

    std::optional<FloatFault> SetY2(PictureSetup& next);
    void Raise(const FloatFault& fault);
    // Calls Call on every view. A view may add or remove views meanwhile.
    template <class Call>
    void Tell(Call call)
    {
        const std::vector<WorkbenchView*> views = views_;
        for (WorkbenchView* view : views)
            call(*view);
    }

    Clock now_;
    PictureSetup setup_;
    Scene scene_;
    Picture picture_;
    Evaluator evaluator_;
    FormulaReport report_;
    PictureSetup drawn_;
    SetupHistory history_;
    SetupDocument document_;
    ChangeRuns runs_;
    std::optional<DragTurn> drag_;
    std::optional<PictureSize> fitted_;

    std::vector<WorkbenchView*> views_;
    PassHost* host_ = nullptr;
    NullPassHost quiet_;
    std::optional<PassKind> running_;
    bool stopRequested_ = false;
    // What a stop restores, while a pass runs.
    std::unique_ptr<Snapshot> before_;
};

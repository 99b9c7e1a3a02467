#pragma once

#include "PanelTexts.h"
#include "PlatformActions.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Evaluator;
class FieldReadings;
class SetupCommands;
class RunningPass;
class ViewWindow;
class SpinEdit;
enum class PassKind;

// The control panel: every input of the program, and the handlers that run
// the drawing passes, keep the picture plane's window in proportion, fill in
// presets and end the program. Creating it creates the view window.
class ControlPanel : public QWidget {
    Q_OBJECT

public:
    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    // The evaluator the passes use; created after the panel, before the
    // first event.
    void SetEvaluator(Evaluator& form);

    // --- Handlers ----------------------------------------------------------
    // Each one ends at a floating-point fault and reports it through
    // Platform.ShowFault; what it did before the fault stays done.
    void CreateViewWindow();        // creation of the panel: the view window
    void DrawSurface();           // change of Alpha or Beta
    void PlayScrewAnimation();          // click on StartButton
    void StartOrStop();      // click on StartButton: Stop while the animation plays
    void SetY2();            // leaving X1, X2 or Y1
    void ChoosePreset();  // change of PresetList's text
    void Exit();             // click on ExitButton

    // The fields' texts as they are now, as 8-bit text, for a pass.
    PanelTexts Texts() const;

    // The pass running now, or nullptr. A pass never starts while another
    // runs: the handlers that would start one return at once.
    RunningPass* Running() const { return running_; }

    std::unique_ptr<ViewWindow> View;  // the view window, created by CreateViewWindow
    PlatformActions Platform;
    // The File and Edit commands on the panel's setup; owned by the view
    // window.
    SetupCommands* Setups = nullptr;
    // Asked before Exit ends the program; false (the user kept unsaved
    // changes) keeps it running. Set by the setup commands.
    std::function<bool()> MayExit;
    // How long a pass, or one frame of the animation, runs before it shows
    // that it is working and can be stopped (see RunningPass), in
    // milliseconds.
    int LongPassMilliseconds = 300;

    QPushButton* StartButton = nullptr;
    QPushButton* ExitButton = nullptr;
    SpinEdit* Alpha = nullptr;
    SpinEdit* Beta = nullptr;
    QLineEdit* EyeDistance = nullptr;
    QLineEdit* LightAlpha = nullptr;
    QLineEdit* LightBeta = nullptr;
    QLineEdit* X1 = nullptr;
    QLineEdit* X2 = nullptr;
    QLineEdit* Y1 = nullptr;
    QLineEdit* Y2 = nullptr;
    QComboBox* PresetList = nullptr;
    QLineEdit* FormulaX = nullptr;
    QLineEdit* FormulaY = nullptr;
    QLineEdit* FormulaZ = nullptr;
    QLineEdit* R1 = nullptr;
    QLineEdit* R2 = nullptr;
    QLineEdit* S1 = nullptr;
    QLineEdit* S2 = nullptr;
    // How each field is read, shown as it is typed; owned by the panel.
    FieldReadings* Readings = nullptr;

signals:
    // A pass is about to draw the panel as it stands.
    void PassStarted();

protected:
    // The leave events of X1, X2 and Y1.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateLabels();
    void CreateEdits();
    void CreateSpinEdits();
    void CreateComboBox();
    void ConnectEvents();
    template <class Action>
    void EndingAtFault(Action handler);
    template <class Pass>
    void RunPass(Pass drawingPass, PassKind kind);
    // A pass drew the picture from these texts: the view window keeps them
    // for its handout.
    void NoteDrawn(const PanelTexts& texts);

    Evaluator* evaluator_ = nullptr;
    RunningPass* running_ = nullptr;
};

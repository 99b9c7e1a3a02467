#pragma once

#include "PanelTexts.h"
#include "PlatformActions.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCalculForm;
class TDraw3D;
class TSpinEdit;

// The control panel: every input of the program, and the handlers that run
// the drawing passes, keep the picture plane's window in proportion, fill in
// presets and end the program. Creating it creates the view window.
class TControl_Panel : public QWidget {
    Q_OBJECT

public:
    explicit TControl_Panel(QWidget* Parent = nullptr);
    ~TControl_Panel() override;

    // The evaluator the passes use; created after the panel, before the
    // first event.
    void SetCalculForm(TCalculForm& Form);

    // --- Handlers ----------------------------------------------------------
    // Each one ends at a floating-point fault and reports it through
    // Platform.ShowFault; what it did before the fault stays done.
    void SetDraw3D();        // creation of the panel: the view window
    void Plocha();           // change of SpinEditAlfa or SpinEditBeta
    void Sroubuj();          // click on Start_Button
    void SetY2();            // leaving EditX1, EditX2 or EditY1
    void ComboBox1Change();  // change of ComboBox1's text
    void Exit();             // click on Exit_Button

    // The fields' texts as they are now, as 8-bit text, for a pass.
    TPanelTexts Texts() const;

    std::unique_ptr<TDraw3D> Draw3D;  // the view window, created by SetDraw3D
    TPlatformActions Platform;

    QPushButton* Start_Button = nullptr;
    QPushButton* Exit_Button = nullptr;
    TSpinEdit* SpinEditAlfa = nullptr;
    TSpinEdit* SpinEditBeta = nullptr;
    QLineEdit* EditD = nullptr;
    QLineEdit* EditAlfaLight = nullptr;
    QLineEdit* EditBetaLight = nullptr;
    QLineEdit* EditX1 = nullptr;
    QLineEdit* EditX2 = nullptr;
    QLineEdit* EditY1 = nullptr;
    QLineEdit* EditY2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* EditRovX = nullptr;
    QLineEdit* EditRovY = nullptr;
    QLineEdit* EditRovZ = nullptr;
    QLineEdit* EditR1 = nullptr;
    QLineEdit* EditR2 = nullptr;
    QLineEdit* EditS1 = nullptr;
    QLineEdit* EditS2 = nullptr;

protected:
    // The leave events of EditX1, EditX2 and EditY1.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    void CreateLabels();
    void CreateEdits();
    void CreateSpinEdits();
    void CreateComboBox();
    void ConnectEvents();
    template <class Action>
    void EndingAtFault(Action Handler);
    template <class Pass>
    void RunPass(Pass DrawingPass);

    TCalculForm* CalculForm_ = nullptr;
};

#pragma once

#include "PanelField.h"
#include "WorkbenchView.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class SpinEdit;
class Workbench;

// The control panel: a view of the workbench's setup with a field for
// every text of the panel, the type list and the Start and Exit buttons.
// Each field shows the setup's text and hands every change to the
// workbench, which decides what it draws; leaving x1, x2 or y1 keeps y2 in
// the picture's proportion. Start plays the screw animation and reads Stop
// while it plays. The formula fields are tinted after a pass where the
// evaluator had something to say. With a Monge sheet chosen, the view
// angles, the eye's distance and the window are disabled, their tooltips
// saying why: the sheet is laid out without them.
class ControlPanel : public QWidget, private WorkbenchView {
    Q_OBJECT

public:
    explicit ControlPanel(Workbench& workbench, QWidget* parent = nullptr);
    ~ControlPanel() override;

    // The controls a running pass locks: every field, the type list and,
    // for a surface pass, Start (which reads Stop during the animation).
    std::vector<QWidget*> PassInputs(PassKind kind) const;

signals:
    // Exit was clicked: the program is to end, after asking about unsaved
    // changes.
    void ExitRequested();

protected:
    // Leaving a field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        PanelField Which;
        QLineEdit* Edit;        // the line edit that holds the text
        SpinEdit* Spin;         // for the angles, the spin edit around it
    };

    void CreateControls();
    void CreateEdits();
    void CreateSpinEdits();
    void CreateComboBox();
    void ConnectEvents();
    void Edited(const Field& field);
    void ChoosePreset();
    void StartOrStop();
    void ShowSetup();
    void ShowWhatApplies();
    const Field* FieldOf(const QObject* edit) const;
    QLineEdit* EditOf(PanelField which) const;

    // WorkbenchView
    void SetupChanged() override;
    void PassStarted(PassKind kind) override;
    void PassEnded(PassKind kind, PassEnd end) override;

    Workbench& workbench_;
    std::vector<Field> fields_;
    QPushButton* startButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QComboBox* presetList_ = nullptr;
    QString startText_;
    // True while the panel writes the setup into its fields: those changes
    // come from the workbench and go nowhere.
    bool showing_ = false;
    // Whether the fields a Monge sheet does not use are disabled.
    bool sheetFieldsOff_ = false;
};

#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

// An integer field with up and down buttons. Unlike QSpinBox it keeps any
// text the user types (say 120, or -5) until the field is left, and raises
// Changed for every change of its text, each typed character included.
//
// The buttons and the up and down arrow keys change the value by Increment
// and hold it between MinValue and MaxValue; typing admits only digits, the
// signs, the decimal separator and control keys; leaving the field pulls a
// typed value back into the range.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int MinValue = 0;
    int MaxValue = 100;
    int Increment = 1;

    QString Text() const;
    // The integer in the text, or MinValue when the text is not one.
    int Value() const;
    // Writes the value, held in the range, as the text.
    void SetValue(long long newValue);

    void StepUp();
    void StepDown();
    // True while a button or an arrow key writes its step into the text:
    // the change is a step of its own, not typing.
    bool Stepping() const { return stepping_; }

    QLineEdit* Editor;
    QToolButton* UpButton;
    QToolButton* DownButton;

signals:
    // The text has changed.
    void Changed();
    // The user left the field, after a typed value was pulled into the
    // range.
    void Left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long long HeldInRange(long long newValue) const;
    bool EditorKeyPress(const QKeyEvent& key);
    void EditorLeft();
    QToolButton* CreateButton(Qt::ArrowType arrow, const QString& name);
    void Step(int by);

    bool stepping_ = false;
};

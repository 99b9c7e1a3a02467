#include "SpinEdit.h"

#include "FieldLeave.h"
#include "ReadInteger.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Width of the button column at the right edge, in pixels.
constexpr int ButtonWidth = 15;

// Characters a user may type: digits, signs, the decimal separator, and
// control characters (editing keys and shortcuts such as Ctrl+V).
bool IsAdmitted(QChar character)
{
    if (character.unicode() < 32 || character.unicode() == 127)
        return true;
    if (character.isDigit() && character.unicode() < 128)
        return true;
    return character == QLatin1Char('+') || character == QLatin1Char('-') ||
           QLocale().decimalPoint() == QString(character);
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), Editor(new QLineEdit(this)),
      UpButton(CreateButton(Qt::UpArrow, QStringLiteral("UpButton"))),
      DownButton(CreateButton(Qt::DownArrow, QStringLiteral("DownButton")))
{
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->installEventFilter(this);
    setFocusProxy(Editor);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(UpButton);
    buttons->addWidget(DownButton);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(Editor);
    row->addLayout(buttons);

    connect(Editor, &QLineEdit::textChanged, this, &SpinEdit::Changed);
    connect(UpButton, &QToolButton::clicked, this, &SpinEdit::StepUp);
    connect(DownButton, &QToolButton::clicked, this, &SpinEdit::StepDown);
}

QToolButton* SpinEdit::CreateButton(Qt::ArrowType arrow, const QString& name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFixedWidth(ButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // A click on a button takes the focus to the field, as a click in it
    // would: another field being left sees its leave event first.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::pressed, this,
            [this] { Editor->setFocus(Qt::MouseFocusReason); });
    return button;
}

QString SpinEdit::Text() const
{
    return Editor->text();
}

int SpinEdit::Value() const
{
    return ReadInteger(Editor->text().toStdString()).value_or(MinValue);
}

long long SpinEdit::HeldInRange(long long newValue) const
{
    // A control without a range (both limits equal) holds nothing.
    if (MinValue == MaxValue)
        return newValue;
    return std::clamp<long long>(newValue, MinValue, MaxValue);
}

void SpinEdit::SetValue(long long newValue)
{
    // setText raises Changed only when the text really changes, so a step
    // that stays at a limit raises nothing.
    Editor->setText(QString::number(HeldInRange(newValue)));
}

void SpinEdit::StepUp()
{
    Step(Increment);
}

void SpinEdit::StepDown()
{
    Step(-Increment);
}

void SpinEdit::Step(int by)
{
    stepping_ = true;
    SetValue(static_cast<long long>(Value()) + by);
    stepping_ = false;
}

void SpinEdit::EditorLeft()
{
    const int value = Value();
    if (HeldInRange(value) != value)
        SetValue(value);
}

bool SpinEdit::EditorKeyPress(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Up) {
        StepUp();
        return true;
    }
    if (key.key() == Qt::Key_Down) {
        StepDown();
        return true;
    }
    const QString typed = key.text();
    return !typed.isEmpty() && !IsAdmitted(typed.front());
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Editor && event->type() == QEvent::KeyPress)
        return EditorKeyPress(static_cast<const QKeyEvent&>(*event));
    if (watched == Editor && event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*event))) {
        EditorLeft();
        emit Left();
    }
    return QWidget::eventFilter(watched, event);
}

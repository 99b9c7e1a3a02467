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
bool IsAdmitted(QChar Character)
{
    if (Character.unicode() < 32 || Character.unicode() == 127)
        return true;
    if (Character.isDigit() && Character.unicode() < 128)
        return true;
    return Character == QLatin1Char('+') || Character == QLatin1Char('-') ||
           QLocale().decimalPoint() == QString(Character);
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* Parent)
    : QWidget(Parent), Editor(new QLineEdit(this)),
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

    connect(Editor, &QLineEdit::textChanged, this, &TSpinEdit::Changed);
    connect(UpButton, &QToolButton::clicked, this, &TSpinEdit::StepUp);
    connect(DownButton, &QToolButton::clicked, this, &TSpinEdit::StepDown);
}

QToolButton* TSpinEdit::CreateButton(Qt::ArrowType Arrow, const QString& Name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(Name);
    button->setArrowType(Arrow);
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

QString TSpinEdit::Text() const
{
    return Editor->text();
}

int TSpinEdit::Value() const
{
    return ReadInteger(Editor->text().toStdString()).value_or(MinValue);
}

long long TSpinEdit::HeldInRange(long long NewValue) const
{
    // A control without a range (both limits equal) holds nothing.
    if (MinValue == MaxValue)
        return NewValue;
    return std::clamp<long long>(NewValue, MinValue, MaxValue);
}

void TSpinEdit::SetValue(long long NewValue)
{
    // setText raises Changed only when the text really changes, so a step
    // that stays at a limit raises nothing.
    Editor->setText(QString::number(HeldInRange(NewValue)));
}

void TSpinEdit::StepUp()
{
    SetValue(static_cast<long long>(Value()) + Increment);
}

void TSpinEdit::StepDown()
{
    SetValue(static_cast<long long>(Value()) - Increment);
}

void TSpinEdit::EditorLeft()
{
    const int value = Value();
    if (HeldInRange(value) != value)
        SetValue(value);
}

bool TSpinEdit::EditorKeyPress(const QKeyEvent& Key)
{
    if (Key.key() == Qt::Key_Up) {
        StepUp();
        return true;
    }
    if (Key.key() == Qt::Key_Down) {
        StepDown();
        return true;
    }
    const QString typed = Key.text();
    return !typed.isEmpty() && !IsAdmitted(typed.front());
}

bool TSpinEdit::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Editor && Event->type() == QEvent::KeyPress)
        return EditorKeyPress(static_cast<const QKeyEvent&>(*Event));
    if (Watched == Editor && Event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*Event)))
        EditorLeft();
    return QWidget::eventFilter(Watched, Event);
}

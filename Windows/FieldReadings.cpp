/*
 * Shows, in three labels below the formulas, how the focused or last typed-in field of the panel
 * is read and what warnings it has. A keystroke marks its field pending and restarts a single-shot
 * pause timer. When the timer fires, Refresh reads each pending field from the workbench's setup,
 * stores its reading and warnings and marks its edit, then shows the field in shown_. Entering a
 * field shows its stored results without reading it again. readings_, warnings_ and pending_ are
 * indexed in step with fields_.
 */
#include "FieldReadings.h"

#include "FieldWarnings.h"
#include "FormulaWarnings.h"
#include "MessageTable.h"
#include "PanelLayout.h"
#include "QtText.h"
#include "WarningMark.h"
#include "WarningTexts.h"
#include "Workbench.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <exception>
#include <optional>
#include <vector>

namespace {

// The free space below the formulas and the parameter limits.
constexpr Bounds ReadingPlace{13, 224, 359, 16};
constexpr Bounds IconPlace{13, 243, 12, 12};
constexpr Bounds LinesPlace{29, 241, 343, 52};

}  // namespace

FieldReadings::FieldReadings(QWidget& panel, const Workbench& workbench,
                             const std::function<QLineEdit*(PanelField)>& editOf)
    : QObject(&panel), workbench_(workbench)
{
    AddFields(editOf);
    CreateLabels(panel);
    // Sized after AddFields so every field has a slot; all start pending, so the first Refresh
    // reads each one.
    readings_.resize(fields_.size());
    warnings_.resize(fields_.size());
    pending_.assign(fields_.size(), true);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &FieldReadings::Refresh);
    // The captured index finds the field's slots without a search; the filter sees focus coming
    // in.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        connect(fields_[i].Edit, &QLineEdit::textChanged, this, [this, i] { Typed(i); });
        fields_[i].Edit->installEventFilter(this);
    }
    Refresh();
}

// The formulas first: the field shown until another is typed in or entered.
void FieldReadings::AddFields(const std::function<QLineEdit*(PanelField)>& editOf)
{
    // The order of adding fixes each field's index; shown_ starts at 0, the x formula.
    const auto add = [&](PanelField which, const QString& name, bool formula) {
        fields_.push_back({which, editOf(which), name, formula});
    };
    add(PanelField::FormulaX, tr("x(r,s)"), true);
    add(PanelField::FormulaY, tr("y(r,s)"), true);
    add(PanelField::FormulaZ, tr("z(r,s)"), true);
    add(PanelField::Alpha, tr("Horizontal angle"), false);
    add(PanelField::Beta, tr("Vertical angle"), false);
    add(PanelField::EyeDistance, tr("Center distance"), false);
    add(PanelField::LightAlpha, tr("Horizontal light angle"), false);
    add(PanelField::LightBeta, tr("Vertical light angle"), false);
    add(PanelField::X1, tr("x1"), false);
    add(PanelField::X2, tr("x2"), false);
    add(PanelField::Y1, tr("y1"), false);
    add(PanelField::Y2, tr("y2"), false);
    add(PanelField::R1, tr("r1"), false);
    add(PanelField::R2, tr("r2"), false);
    add(PanelField::S1, tr("s1"), false);
    add(PanelField::S2, tr("s2"), false);
}

void FieldReadings::CreateLabels(QWidget& panel)
{
    ReadingLine = new QLabel(&panel);
    ReadingLine->setObjectName(QStringLiteral("ReadingLine"));
    ReadingLine->setGeometry(ReadingPlace.Rect());
    WarningIcon = new QLabel(&panel);
    WarningIcon->setObjectName(QStringLiteral("ReadingWarningIcon"));
    WarningIcon->setGeometry(IconPlace.Rect());
    WarningIcon->setPixmap(panel.style()
                               ->standardIcon(QStyle::SP_MessageBoxWarning)
                               .pixmap(IconPlace.Width, IconPlace.Height));
    WarningLines = new QLabel(&panel);
    WarningLines->setObjectName(QStringLiteral("ReadingWarnings"));
    WarningLines->setGeometry(LinesPlace.Rect());
    WarningLines->setWordWrap(true);
    WarningLines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FieldReadings::Typed(std::size_t field)
{
    // Keystrokes within the pause restart the timer, so a field is read once, PauseMilliseconds
    // after the last one.
    pending_[field] = true;
    shown_ = field;
    pause_.start();
}

void FieldReadings::Refresh()
{
    // Stopped so that a direct call is not followed by a second reading from a timeout still due.
    pause_.stop();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (pending_[i]) {
            pending_[i] = false;
            Read(i);
        }
    }
    Show(shown_);
}

void FieldReadings::Read(std::size_t i)
{
    const Field& field = fields_[i];
    // The text is taken from the workbench's setup, not from the line edit.
    const std::string& text = TextOf(workbench_.Setup().Panel, field.Which);
    // The setup member of this field, looked up by the field's PanelField value; the number checks
    // take it.
    std::string PanelTexts::*const member = PanelFields()[static_cast<std::size_t>(field.Which)].Text;
    QStringList warnings;
    try {
        if (field.Formula) {
            const FormulaExplanation explanation = ExplainFormula(text);
            readings_[i] =
                WarningTexts::Reading(explanation.Reading, static_cast<int>(text.size()));
            const std::vector<FormulaWarning>& found = explanation.Warnings;
            // At most WarningsShown warnings get a line each; any beyond them are counted in one
            // more line.
            for (std::size_t w = 0; w < found.size() && w < WarningsShown; ++w)
                warnings << WarningTexts::Formula(found[w]);
            if (found.size() > WarningsShown)
                warnings << WarningTexts::More(found.size() - WarningsShown);
        } else {
            // A number field has no reading of its own; Show puts a plain phrase in its place when
            // it has no warnings.
            readings_[i].clear();
            for (const std::optional<FieldWarning>& warning :
                 {NumberFieldWarning(member, text), SpinEditWarning(member, text)})
                if (warning)
                    warnings << WarningTexts::Field(*warning);
        }
    } catch (const std::exception&) {
        // Reading is only advice: a field it cannot read is left unmarked.
        readings_[i] = tr("Read as written");
    }
    // Stored even when empty, so a field that no longer warns loses its mark.
    warnings_[i] = warnings;
    SetWarningMark(*field.Edit, warnings);
}

void FieldReadings::Show(std::size_t i)
{
    const Field& field = fields_[i];
    QString line = field.Name;
    // A number field with warnings shows only its name, its warnings going below.
    if (field.Formula)
        line += QStringLiteral(" — ") + readings_[i];
    else if (warnings_[i].isEmpty())
        line += QStringLiteral(" — ") + tr("a number, read as typed");
    const QFontMetrics metrics(ReadingLine->font());
    // Cut to the label's width with an ellipsis; the tooltip keeps the whole line.
    ReadingLine->setText(metrics.elidedText(line, Qt::ElideRight, ReadingPlace.Width));
    ReadingLine->setToolTip(line);
    WarningIcon->setVisible(!warnings_[i].isEmpty());
    WarningLines->setText(warnings_[i].join(QLatin1Char('\n')));
    WarningLines->setToolTip(WarningLines->text());
}

bool FieldReadings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].Edit == watched) {
                shown_ = i;
                Show(i);
            }
        }
    }
    // The event always goes on: focus changes are only watched.
    return QObject::eventFilter(watched, event);
}

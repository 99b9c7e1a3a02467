#include "FieldReadings.h"

#include "ControlPanel.h"
#include "FieldWarnings.h"
#include "FormulaWarnings.h"
#include "PanelLayout.h"
#include "QtText.h"
#include "SpinEdit.h"
#include "WarningMark.h"
#include "WarningTexts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <exception>
#include <optional>

namespace {

// The free space below the formulas and the parameter limits.
constexpr Bounds ReadingPlace{13, 224, 359, 16};
constexpr Bounds IconPlace{13, 243, 12, 12};
constexpr Bounds LinesPlace{29, 241, 343, 52};

}  // namespace

FieldReadings::FieldReadings(ControlPanel& panel) : QObject(&panel)
{
    AddFields(panel);
    CreateLabels(panel);
    readings_.resize(fields_.size());
    warnings_.resize(fields_.size());
    pending_.assign(fields_.size(), true);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &FieldReadings::Refresh);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        connect(fields_[i].Edit, &QLineEdit::textChanged, this, [this, i] { Typed(i); });
        fields_[i].Edit->installEventFilter(this);
    }
    Refresh();
}

void FieldReadings::AddFields(ControlPanel& panel)
{
    const auto add = [this](QLineEdit* edit, std::string PanelTexts::*text, const QString& name,
                            bool formula) {
        fields_.push_back({edit, text, name, formula});
    };
    add(panel.FormulaX, &PanelTexts::FormulaX, tr("x(r,s)"), true);
    add(panel.FormulaY, &PanelTexts::FormulaY, tr("y(r,s)"), true);
    add(panel.FormulaZ, &PanelTexts::FormulaZ, tr("z(r,s)"), true);
    add(panel.Alpha->Editor, &PanelTexts::Alpha, tr("Horizontal angle"), false);
    add(panel.Beta->Editor, &PanelTexts::Beta, tr("Vertical angle"), false);
    add(panel.EyeDistance, &PanelTexts::EyeDistance, tr("Center distance"), false);
    add(panel.LightAlpha, &PanelTexts::LightAlpha, tr("Horizontal light angle"), false);
    add(panel.LightBeta, &PanelTexts::LightBeta, tr("Vertical light angle"), false);
    add(panel.X1, &PanelTexts::X1, tr("x1"), false);
    add(panel.X2, &PanelTexts::X2, tr("x2"), false);
    add(panel.Y1, &PanelTexts::Y1, tr("y1"), false);
    add(panel.Y2, &PanelTexts::Y2, tr("y2"), false);
    add(panel.R1, &PanelTexts::R1, tr("r1"), false);
    add(panel.R2, &PanelTexts::R2, tr("r2"), false);
    add(panel.S1, &PanelTexts::S1, tr("s1"), false);
    add(panel.S2, &PanelTexts::S2, tr("s2"), false);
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
    pending_[field] = true;
    shown_ = field;
    pause_.start();
}

void FieldReadings::Refresh()
{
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
    const std::string text = Utf8Bytes(field.Edit->text());
    QStringList warnings;
    try {
        if (field.Formula) {
            const FormulaExplanation explanation = ExplainFormula(text);
            readings_[i] =
                WarningTexts::Reading(explanation.Reading, static_cast<int>(text.size()));
            for (const FormulaWarning& warning : explanation.Warnings)
                warnings << WarningTexts::Formula(warning);
        } else {
            readings_[i].clear();
            for (const std::optional<FieldWarning>& warning :
                 {NumberFieldWarning(field.Text, text), SpinEditWarning(field.Text, text)})
                if (warning)
                    warnings << WarningTexts::Field(*warning);
        }
    } catch (const std::exception&) {
        // Reading is only advice: a field it cannot read is left unmarked.
        readings_[i] = tr("Read as written");
    }
    warnings_[i] = warnings;
    SetWarningMark(*field.Edit, warnings);
}

void FieldReadings::Show(std::size_t i)
{
    const Field& field = fields_[i];
    QString line = field.Name;
    if (field.Formula)
        line += QStringLiteral(" — ") + readings_[i];
    else if (warnings_[i].isEmpty())
        line += QStringLiteral(" — ") + tr("a number, read as typed");
    const QFontMetrics metrics(ReadingLine->font());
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
    return QObject::eventFilter(watched, event);
}

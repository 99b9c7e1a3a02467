/*
 * Edits the list of marked points as text, one point per line. The constructor fills the editor
 * with the current points, each written by MarkedPointText. Points parses the text back, skips
 * blank lines, and fails on the first unreadable line or when there are more than MostMarks
 * points. OK runs Accept, which keeps the dialog open and shows the problem. Ask runs the dialog
 * modally and parses once more after it is accepted.
 */
#include "MarkedPointsDialog.h"

#include "QtText.h"
#include "ViewOptions.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MarkedPointsDialog::MarkedPointsDialog(QWidget* parent, const std::vector<MarkedPoint>& present)
    : QDialog(parent), Lines(new QPlainTextEdit(this)), problem_(new QLabel(this))
{
    setObjectName(QStringLiteral("MarkedPointsDialog"));
    setWindowTitle(tr("Marked points"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation =
        new QLabel(tr("One point a line, as r,s (for example -3,2.5); they are labelled A, B, "
                      "C, … in this order, at most 26."),
                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    Lines->setObjectName(QStringLiteral("MarkedPointLines"));
    QString text;
    for (const MarkedPoint& point : present)
        text += Utf8(MarkedPointText(point)) + QLatin1Char('\n');
    Lines->setPlainText(text);
    layout->addWidget(Lines);
    problem_->setObjectName(QStringLiteral("MarkedPointProblem"));
    problem_->setWordWrap(true);
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &MarkedPointsDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::optional<std::vector<MarkedPoint>> MarkedPointsDialog::Points(QString& problem) const
{
    std::vector<MarkedPoint> points;
    const QStringList lines = Lines->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming makes lines of only whitespace empty, so they are skipped as well.
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        MarkedPoint point;
        // A non-empty result from ReadMarkedPoint means the line failed. The user sees the generic
        // message, not that result.
        if (!ReadMarkedPoint(Utf8Bytes(line), point).empty()) {
            problem =
                tr("Line %1, '%2', is no point: write r,s, two numbers.").arg(i + 1).arg(line);
            return std::nullopt;
        }
        points.push_back(point);
    }
    // The count is checked only after every line has parsed, so a bad line is reported before too
    // many points.
    if (points.size() > static_cast<std::size_t>(MostMarks)) {
        problem = tr("At most %1 points can be marked (A to Z).").arg(MostMarks);
        return std::nullopt;
    }
    return points;
}

// OK goes through here rather than straight to accept(), so that a rejected text keeps the dialog
// open with the reason shown.
void MarkedPointsDialog::Accept()
{
    QString problem;
    if (Points(problem))
        accept();
    else
        problem_->setText(problem);
}

std::optional<std::vector<MarkedPoint>>
MarkedPointsDialog::Ask(QWidget* parent, const std::vector<MarkedPoint>& present)
{
    MarkedPointsDialog dialog(parent, present);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog closes with acceptance only after Points has succeeded on this same text, so the
    // problem string is not needed.
    QString unused;
    return dialog.Points(unused);
}

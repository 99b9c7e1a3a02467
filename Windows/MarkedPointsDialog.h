#pragma once

#include "DrawingStyle.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QPlainTextEdit;

// Asks for the marked points: one R,S a line (the values of r and s as
// numbers), labelled A, B, ... in their order, at most 26; no line for no
// point. OK takes the points only when every line is one: otherwise the
// dialog names the first line that is not, and stays open.
class MarkedPointsDialog : public QDialog {
    Q_OBJECT

public:
    MarkedPointsDialog(QWidget* parent, const std::vector<MarkedPoint>& present);

    // The points the lines hold, or the reason they cannot be taken.
    std::optional<std::vector<MarkedPoint>> Points(QString& problem) const;

    QPlainTextEdit* Lines;

    // Shows the dialog until it gives points or is cancelled.
    static std::optional<std::vector<MarkedPoint>> Ask(QWidget* parent,
                                                       const std::vector<MarkedPoint>& present);

private:
    void Accept();

    QLabel* problem_;
};

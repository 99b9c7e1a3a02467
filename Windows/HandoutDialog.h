#pragma once

#include "HandoutLayout.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

// What a handout is made with: its file, its paper and its title.
struct HandoutChoice {
    QString FileName;
    PaperSize Paper = PaperSize::A4;
    QString Title;
};

// The paper the user's locale prints on: Letter where US measures are
// used, A4 elsewhere.
PaperSize LocalPaper();

// Asks for the handout's title and paper before its file is chosen.
class HandoutDialog : public QDialog {
    Q_OBJECT

public:
    HandoutDialog(const HandoutChoice& suggested, QWidget* parent);

    PaperSize Paper() const;
    QString Title() const;

    QLineEdit* TitleEdit;
    QComboBox* PaperList;
};

// The two steps of "Export handout…": the dialog, then the file dialog
// (.pdf added when the name has no extension). Nothing when either is
// cancelled.
std::optional<HandoutChoice> AskHandoutChoice(const HandoutChoice& suggested, QWidget* parent);

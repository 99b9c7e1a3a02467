/*
 * Collects what an exported handout needs. A small dialog takes a title and a paper size, both
 * prefilled from a suggested choice. AskHandoutChoice then asks for the PDF file name and puts the
 * three together. The dialog must be accepted before the file dialog appears, and cancelling
 * either one gives nothing. LocalPaper picks a default paper from the locale's measurement system.
 */
#include "HandoutDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>

PaperSize LocalPaper()
{
    // QLocale() is the default locale, which QLocale::setDefault changes. Only the US imperial
    // system gives Letter; the UK imperial system still gives A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter
                                                                      : PaperSize::A4;
}

HandoutDialog::HandoutDialog(const HandoutChoice& suggested, QWidget* parent)
    : QDialog(parent), TitleEdit(new QLineEdit(suggested.Title, this)),
      PaperList(new QComboBox(this))
{
    setWindowTitle(tr("Export handout"));
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setPlaceholderText(tr("none"));
    PaperList->setObjectName(QStringLiteral("PaperList"));
    // Each item carries the PaperSize value as an int, so Paper() can cast the current item's data
    // straight back.
    PaperList->addItem(tr("A4"), static_cast<int>(PaperSize::A4));
    PaperList->addItem(tr("Letter"), static_cast<int>(PaperSize::Letter));
    // The suggested paper is selected by its data, not by its place in the list.
    PaperList->setCurrentIndex(PaperList->findData(static_cast<int>(suggested.Paper)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Title:"), TitleEdit);
    form->addRow(tr("Paper:"), PaperList);
    form->addRow(buttons);
    TitleEdit->setMinimumWidth(320);
}

PaperSize HandoutDialog::Paper() const
{
    return static_cast<PaperSize>(PaperList->currentData().toInt());
}

QString HandoutDialog::Title() const
{
    return TitleEdit->text();
}

std::optional<HandoutChoice> AskHandoutChoice(const HandoutChoice& suggested, QWidget* parent)
{
    HandoutDialog dialog(suggested, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The file dialog opens on the suggested name, or on handout.pdf when none is given.
    QString name = QFileDialog::getSaveFileName(
        parent, HandoutDialog::tr("Export handout"),
        suggested.FileName.isEmpty() ? QStringLiteral("handout.pdf") : suggested.FileName,
        HandoutDialog::tr("PDF document (*.pdf)"));
    if (name.isEmpty())
        return std::nullopt;
    // Any suffix other than pdf, in any case, gets .pdf appended: report.txt becomes
    // report.txt.pdf, while report.PDF is kept as it is.
    if (QFileInfo(name).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        name += QStringLiteral(".pdf");
    // The dialog is still alive here, so its title and paper are read after the file dialog has
    // closed.
    return HandoutChoice{name, dialog.Paper(), dialog.Title()};
}

/*
 * Builds the handout actions and runs their commands: a PDF written through WriteFileBytes, a
 * print through Qt's print dialog, or a print preview. Each command first calls Finished, which
 * refuses a scene that is not Complete and says why through ShowError. The dialogs sit in
 * std::function members set in the constructor, so the commands reach the user only through
 * AskHandout, AskPrinter, ShowPreview and ShowError. Last carries the title and paper between
 * commands: ExportHandout stores the accepted choice, and SetUpPrinter and the printed caption
 * read it back.
 */
#include "ViewHandout.h"

#include "HandoutPdf.h"
#include "HandoutPrint.h"
#include "ImageFile.h"
#include "QtText.h"
#include "ViewWindow.h"
#include "Workbench.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QPageSize::PageSizeId PageSizeOf(PaperSize paper)
{
    // Any paper other than Letter gets A4.
    return paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4;
}

}  // namespace

ViewHandout::ViewHandout(ViewWindow& view, Workbench& workbench)
    : QObject(&view), ExportHandoutAction(new QAction(tr("Export handout…"), this)),
      PrintAction(new QAction(tr("Print…"), this)),
      PrintPreviewAction(new QAction(tr("Print preview…"), this)), view_(view),
      workbench_(workbench)
{
    // Before any handout the paper offered comes from LocalPaper; the other fields of Last keep
    // what HandoutChoice starts with.
    Last.Paper = LocalPaper();
    CreateActions();
    AskHandout = [this](const HandoutChoice& suggested) {
        return AskHandoutChoice(suggested, &view_);
    };
    AskPrinter = [this](QPrinter& printer) {
        // The dialog changes the printer in place; only Accepted means print.
        QPrintDialog dialog(&printer, &view_);
        return dialog.exec() == QDialog::Accepted;
    };
    ShowPreview = [this](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
        QPrintPreviewDialog preview(&printer, &view_);
        // The connection's context is the preview, so it ends with the dialog; paint is held by
        // reference, which lasts since the caller keeps it alive for the whole exec.
        connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                [&paint](QPrinter* target) { paint(*target); });
        preview.exec();
    };
    ShowError = [this](const QString& message) {
        QMessageBox::warning(&view_, tr("Handout"), message);
    };
}

void ViewHandout::CreateActions()
{
    ExportHandoutAction->setObjectName(QStringLiteral("ExportHandoutAction"));
    PrintAction->setObjectName(QStringLiteral("PrintAction"));
    PrintAction->setShortcut(QKeySequence::Print);
    // Window context: Ctrl+P works anywhere in the view window once view_ holds the action.
    PrintAction->setShortcutContext(Qt::WindowShortcut);
    PrintPreviewAction->setObjectName(QStringLiteral("PrintPreviewAction"));
    connect(ExportHandoutAction, &QAction::triggered, this, [this] { ExportHandout(); });
    connect(PrintAction, &QAction::triggered, this, [this] { Print(); });
    connect(PrintPreviewAction, &QAction::triggered, this, [this] { PrintPreview(); });
    // The window holds the shortcut; the picture offers the context menu.
    view_.addAction(PrintAction);
    view_.AddPictureAction(*ExportHandoutAction);
    view_.AddPictureAction(*PrintAction);
    view_.AddPictureAction(*PrintPreviewAction);
}

HandoutCaption ViewHandout::Caption(const QString& title) const
{
    CaptionWords words;
    // Each caption word is translated here and passed as UTF-8 bytes; the %1-style placeholders
    // are left unfilled here, for CaptionOf.
    words.Limits = Utf8Bytes(tr("from %1 to %2"));
    words.Projection = Utf8Bytes(tr("Projection"));
    words.Style = Utf8Bytes(tr("Style"));
    words.ViewAngles = Utf8Bytes(tr("View angles"));
    words.Angles = Utf8Bytes(tr("horizontal %1°, vertical %2°"));
    words.EyeDistance = Utf8Bytes(tr("Eye distance"));
    words.Light = Utf8Bytes(tr("Light"));
    words.Central = Utf8Bytes(tr("central"));
    words.Parallel = Utf8Bytes(tr("parallel"));
    words.Monge = Utf8Bytes(tr("Monge sheet"));
    words.Shaded = Utf8Bytes(tr("shaded"));
    words.ShadedLines = Utf8Bytes(tr("shaded, with mesh lines"));
    words.Lines = Utf8Bytes(tr("mesh lines"));
    words.Axis = Utf8Bytes(tr("Axis"));
    words.AxisLine = Utf8Bytes(tr("dash-dot line"));
    words.AxisNone = Utf8Bytes(tr("not drawn"));
    words.MongeSide = Utf8Bytes(tr("Monge sheet with side view"));
    words.Points = Utf8Bytes(tr("Points (r, s)"));
    words.Point = Utf8Bytes(tr("%1 (%2, %3)"));
    // Built from workbench_.Drawn(), what the last pass drew, not from the panel as it stands.
    return CaptionOf(workbench_.Drawn(), Utf8Bytes(title), words);
}

// A handout is made from the faces of the last pass; before the first pass,
// and after a fault, those are not what the picture shows.
bool ViewHandout::Finished()
{
    if (workbench_.CurrentScene().Complete)
        return true;
    ShowError(tr("The picture is not a finished drawing (nothing has been drawn yet, or the "
                 "drawing stopped at a fault), so no handout can be made of it. Redraw it (F5) "
                 "first."));
    return false;
}

void ViewHandout::ExportHandout()
{
    if (!Finished())
        return;
    // Last is offered as the suggestion and replaced only when the dialog is accepted, so a cancel
    // keeps the previous choice; it is stored before writing, so a failed write still remembers
    // it.
    const std::optional<HandoutChoice> choice = AskHandout(Last);
    if (!choice)
        return;
    Last = *choice;
    const HandoutCaption caption = Caption(choice->Title);
    try {
        // encodeName turns the name into the file system's 8-bit bytes; the PDF is encoded inside
        // the callable that WriteFileBytes is given.
        WriteFileBytes(QFile::encodeName(choice->FileName).toStdString(), [&] {
            return EncodeHandoutPdf(workbench_.Drawing(), caption, choice->Paper);
        });
    } catch (const FileWriteError& error) {
        ShowError(
            tr("The handout could not be saved: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void ViewHandout::SetUpPrinter(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(PageSizeOf(Last.Paper)));
    // An empty title names the print job "Helicoid".
    printer.setDocName(Last.Title.isEmpty() ? QStringLiteral("Helicoid") : Last.Title);
}

void ViewHandout::Print()
{
    if (!Finished())
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    if (!AskPrinter(printer))
        return;
    // A false return from PrintHandout is reported; nothing is tried again.
    if (!PrintHandout(printer, workbench_.Drawing(), Caption(Last.Title)))
        ShowError(tr("The printer could not print the handout."));
}

void ViewHandout::PrintPreview()
{
    if (!Finished())
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    // The caption is built once, before the dialog; every repaint the preview asks for calls the
    // lambda with that caption, held by reference as a local that lives until ShowPreview returns,
    // while Drawing() is read afresh each time.
    const HandoutCaption caption = Caption(Last.Title);
    ShowPreview(printer, [this, &caption](QPrinter& target) {
        PrintHandout(target, workbench_.Drawing(), caption);
    });
}

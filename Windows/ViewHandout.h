#pragma once

#include "HandoutCaption.h"
#include "HandoutDialog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QPrinter;
class ViewWindow;
class Workbench;

// The view window's handout: one page with the picture and a caption of
// the texts that drew it, written as a PDF ("Export handout…") or printed
// ("Print…", Ctrl+P, with "Print preview…"). The PDF is written by the same
// writer as helicoid-cli render --page; the printer gets the same page
// through Qt. Both need a finished drawing. Owned by the window; the
// actions are on the picture's context menu.
class ViewHandout : public QObject {
    Q_OBJECT

public:
    ViewHandout(ViewWindow& view, Workbench& workbench);

    // Asks for the title, the paper and the file, and writes the handout.
    void ExportHandout();
    // Qt's print dialog, then the handout on the chosen printer.
    void Print();
    // The handout in Qt's print preview, from which it can be printed.
    void PrintPreview();

    // The caption of the window's picture, in the program's language.
    HandoutCaption Caption(const QString& title) const;

    // The dialogs the commands use. Tests replace them. AskHandout returns
    // nothing when cancelled; AskPrinter sets up the printer and returns
    // whether to print; ShowPreview shows the page Paint paints.
    std::function<std::optional<HandoutChoice>(const HandoutChoice& suggested)> AskHandout;
    std::function<bool(QPrinter& printer)> AskPrinter;
    std::function<void(QPrinter& printer, const std::function<void(QPrinter&)>& paint)> ShowPreview;
    std::function<void(const QString& message)> ShowError;

    // The title and paper of the last handout, offered again.
    HandoutChoice Last;

    QAction* ExportHandoutAction;
    QAction* PrintAction;  // Ctrl+P
    QAction* PrintPreviewAction;

private:
    void CreateActions();
    bool Finished();
    void SetUpPrinter(QPrinter& printer) const;

    ViewWindow& view_;
    Workbench& workbench_;
};

#pragma once

#include "SetupDocument.h"
#include "WorkbenchView.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class ViewWindow;
class Workbench;

// The commands of the File and Edit menus on the workbench's setup: New,
// Open, Open Recent, Save, Save As, Exit, Undo and Redo, with their dialogs
// and the recent files. New, Open, Exit and closing the view window ask to
// save unsaved changes first. Owned by the view window.
class SetupCommands : public QObject, private WorkbenchView {
    Q_OBJECT

public:
    // Quit ends the program at once.
    SetupCommands(ViewWindow& view, Workbench& workbench, std::function<void()> quit);
    ~SetupCommands() override;

    // The start-up panel, drawn; asks about unsaved changes first.
    void New();
    // Asks for a setup file and opens it.
    void Open();
    // Asks about unsaved changes, reads Path and draws it. A file that
    // cannot be read is reported ("FILE:LINE: …") and changes nothing.
    // Returns whether the file was opened.
    bool OpenFile(const QString& path);
    // Writes the setup to its file, or asks for one first. A failed write
    // is reported and changes nothing. Returns whether it was written.
    bool Save();
    bool SaveAs();
    // Asks about unsaved changes, then hides the view window and ends the
    // program.
    void Exit();

    // Whether the unsaved changes, if any, may go: asks Save, Discard or
    // Cancel when there are some.
    bool MayDiscardChanges();

    // The dialogs; tests replace them. The file dialogs return an empty
    // name when cancelled; AskSaveFileName starts at Suggested.
    std::function<UnsavedAnswer()> AskUnsaved;
    std::function<QString()> AskOpenFileName;
    std::function<QString(const QString& suggested)> AskSaveFileName;
    std::function<void(const QString& title, const QString& message)> ShowMessage;

    QAction* NewAction;
    QAction* OpenAction;
    QAction* SaveAction;
    QAction* SaveAsAction;
    QAction* ExitAction;
    QAction* UndoAction;
    QAction* RedoAction;
    // Open Recent: the recent setup files, the most recent first.
    QMenu* RecentMenu;

protected:
    // Closing the view window asks about unsaved changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* CreateAction(const char* name, const QString& text, const QKeySequence& shortcut);
    void CreateDefaultDialogs();
    // Reads Path and draws it, without asking.
    bool Read(const QString& path);
    bool WriteTo(const QString& path);
    void FillRecentMenu();

    // WorkbenchView
    void DocumentChanged() override;

    ViewWindow& view_;
    Workbench& workbench_;
    std::function<void()> quit_;
};

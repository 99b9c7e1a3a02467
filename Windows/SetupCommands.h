#pragma once

#include "SetupDocument.h"
#include "SetupHistory.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class ControlPanel;
class ViewExploration;
class ViewWindow;

// The commands of the File and Edit menus on the panel's setup: New, Open,
// Open Recent, Save, Save As, Exit, Undo and Redo. The view window's title
// shows the setup's file and a mark while the panel differs from it; New,
// Open, Exit and closing the view window ask to save such changes first.
// Every pass records the panel's state for Undo, a drag or a run of wheel
// notches as one step. A setup file dropped onto either window is opened.
// Owned by the view window.
class SetupCommands : public QObject {
    Q_OBJECT

public:
    SetupCommands(ControlPanel& panel, ViewExploration& exploration);

    // The start-up panel, drawn; asks about unsaved changes first.
    void New();
    // Asks for a setup file and opens it.
    void Open();
    // Asks about unsaved changes, reads Path, fills the panel with it and
    // draws it. A file that cannot be read is reported ("FILE:LINE: …") and
    // changes nothing. Returns whether the file was opened.
    bool OpenFile(const QString& path);
    // Writes the panel's setup to its file, or asks for one first. A failed
    // write is reported and changes nothing. Returns whether it was written.
    bool Save();
    bool SaveAs();
    // The panel's Exit: asks about unsaved changes, then ends the program.
    void Exit();
    // Step back and forth through the recorded states of the panel, and
    // draw the state brought back.
    void Undo();
    void Redo();

    // Whether the panel's unsaved changes, if any, may go: asks Save,
    // Discard or Cancel when there are some.
    bool MayDiscardChanges();

    // What the panel shows now, with the view options of the last file.
    PictureSetup Current() const;
    const SetupDocument& Document() const { return document_; }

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
    void WatchPanel(ViewExploration& exploration);
    void RecordPass();
    // Reads Path into the panel and draws it, without asking.
    bool Read(const QString& path);
    void Show(const PictureSetup& setup);
    // Keeps the options, shows their drawing in the View menu and gives
    // the scene their mesh and the picture their size.
    void TakeViewOptions(const ViewOptions& options);
    bool WriteTo(const QString& path);
    void FillRecentMenu();
    void UpdateState();

    ControlPanel& panel_;
    ViewWindow& view_;
    // The view options have no fields in the panel: those of the last file
    // opened, kept so that saving writes them back, with the projection and
    // style chosen in the View menu since.
    ViewOptions viewOptions_;
    SetupDocument document_;
    SetupHistory history_;
    // The view window's own caption, which follows the file's name.
    QString caption_;
};

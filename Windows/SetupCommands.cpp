/*
 * The File and Edit commands are made here as actions on the view window. New, Open, the recent
 * entries, Exit and closing the window all pass through MayDiscardChanges before the document
 * changes. The dialogs are std::function members filled by CreateDefaultDialogs so that they can
 * be replaced. Reads and writes go through the workbench with file names in the local 8-bit
 * encoding; each successful open or save puts the absolute path first in the recent list and
 * rebuilds the menu. Registered as a WorkbenchView, the object keeps Undo and Redo enabled only
 * when the workbench can do them.
 */
#include "SetupCommands.h"

#include "RememberedPaths.h"
#include "SetupFile.h"
#include "ViewWindow.h"
#include "WarningTexts.h"
#include "WindowAction.h"
#include "Workbench.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <exception>

namespace {

// A file name as the setup file's functions take it, and back.
std::string FileBytes(const QString& path)
{
    // QFile::encodeName gives the local 8-bit file-name encoding and decodeName reverses it, so a
    // path survives the trip through the workbench's std::string.
    return QFile::encodeName(path).toStdString();
}

QString FromBytes(const std::string& text)
{
    return QFile::decodeName(QByteArray::fromStdString(text));
}

QString SetupFilter()
{
    return SetupCommands::tr("Helicoid setup (*.helicoid);;All files (*)");
}

// A name typed without an extension gets the setup file's.
QString WithSetupExtension(const QString& fileName)
{
    // Any suffix counts as an extension: "notes.txt" is kept as it is, "setup" becomes
    // "setup.helicoid".
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".helicoid");
}

}  // namespace

SetupCommands::SetupCommands(ViewWindow& view, Workbench& workbench, std::function<void()> quit)
    : QObject(&view), view_(view), workbench_(workbench), quit_(std::move(quit))
{
    setObjectName(QStringLiteral("SetupCommands"));
    NewAction = CreateAction("NewAction", tr("&New"), QKeySequence::New);
    OpenAction = CreateAction("OpenAction", tr("&Open…"), QKeySequence::Open);
    SaveAction = CreateAction("SaveAction", tr("&Save"), QKeySequence::Save);
    SaveAsAction = CreateAction("SaveAsAction", tr("Save &As…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    ExitAction = CreateAction("ExitAction", tr("E&xit"), Qt::CTRL | Qt::Key_Q);
    UndoAction = CreateAction("UndoAction", tr("&Undo"), Qt::CTRL | Qt::Key_Z);
    RedoAction = CreateAction("RedoAction", tr("&Redo"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    RecentMenu = new QMenu(tr("Open &Recent"), &view_);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    connect(NewAction, &QAction::triggered, this, &SetupCommands::New);
    connect(OpenAction, &QAction::triggered, this, &SetupCommands::Open);
    connect(SaveAction, &QAction::triggered, this, &SetupCommands::Save);
    connect(SaveAsAction, &QAction::triggered, this, &SetupCommands::SaveAs);
    connect(ExitAction, &QAction::triggered, this, &SetupCommands::Exit);
    connect(UndoAction, &QAction::triggered, this, [this] { workbench_.Undo(); });
    connect(RedoAction, &QAction::triggered, this, [this] { workbench_.Redo(); });
    // Another run of the program may have changed the list meanwhile.
    connect(RecentMenu, &QMenu::aboutToShow, this, &SetupCommands::FillRecentMenu);
    // Closing the view window asks about unsaved changes.
    view_.installEventFilter(this);

    // The defaults come first so later calls can use them; DocumentChanged sets Undo and Redo to
    // the current state before the workbench starts reporting changes through AddView.
    CreateDefaultDialogs();
    FillRecentMenu();
    DocumentChanged();
    workbench_.AddView(*this);
}

SetupCommands::~SetupCommands()
{
    // Unregisters so the workbench no longer calls DocumentChanged on this object.
    workbench_.RemoveView(*this);
}

QAction* SetupCommands::CreateAction(const char* name, const QString& text,
                                     const QKeySequence& shortcut)
{
    return CreateWindowAction(this, view_, name, text, shortcut);
}

void SetupCommands::CreateDefaultDialogs()
{
    AskUnsaved = [this] {
        const SetupDocument& document = workbench_.Document();
        const QString question =
            document.HasFile() ? tr("The panel has changes that are not saved. Save them to %1?")
                                     .arg(QFileInfo(FromBytes(document.FileName())).fileName())
                               : tr("The panel has changes that are not saved. Save them?");
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            &view_, tr("Unsaved changes"), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            return UnsavedAnswer::Save;
        // Save is the default button; Esc or closing the box, like any answer but Save or Discard,
        // counts as Cancel.
        return answer == QMessageBox::Discard ? UnsavedAnswer::Discard : UnsavedAnswer::Cancel;
    };
    AskOpenFileName = [this] {
        return QFileDialog::getOpenFileName(&view_, tr("Open setup"),
                                            DialogStartPath(FileDialogKind::Setup, QString()),
                                            SetupFilter());
    };
    AskSaveFileName = [this](const QString& suggested) {
        // The dialog adds the extension itself, so that it asks before
        // replacing the file of that full name.
        QFileDialog dialog(&view_, tr("Save setup"), suggested, SetupFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("helicoid"));
        // value(0) is empty when nothing was selected, the same answer as a cancel.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    ShowMessage = [this](const QString& title, const QString& message) {
        QMessageBox::warning(&view_, title, message);
    };
}

bool SetupCommands::MayDiscardChanges()
{
    // Save is the saving step handed to MayReplace; it returns whether the setup was written, and
    // it may open the Save As dialog first.
    return MayReplace(workbench_.Document(), workbench_.Setup(), AskUnsaved,
                      [this] { return Save(); });
}

void SetupCommands::New()
{
    if (MayDiscardChanges())
        workbench_.New();
}

void SetupCommands::Open()
{
    // Asked before the file is chosen, so that Cancel costs no dialog.
    if (!MayDiscardChanges())
        return;
    const QString path = AskOpenFileName();
    if (path.isEmpty())
        return;
    // The folder is remembered even when the file then fails to open.
    RememberDialogFolder(FileDialogKind::Setup, path);
    Read(path);
}

bool SetupCommands::OpenFile(const QString& path)
{
    return MayDiscardChanges() && Read(path);
}

bool SetupCommands::Read(const QString& path)
{
    // While a pass runs, the open is refused without a message.
    if (workbench_.Running())
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Both the path as given and its absolute form are passed; on failure the reading's Error text
    // is shown and nothing else changes.
    const SetupReading reading = workbench_.Open(FileBytes(path), FileBytes(absolute));
    if (!reading.Value) {
        ShowMessage(
            tr("Open setup"),
            tr("The setup could not be opened.\n\n%1").arg(FromBytes(reading.Error->Message())));
        return false;
    }
    // Only a successful read reaches the recent list; the skipped lines are listed after it, with
    // a count of those not shown.
    AddRecentSetupFile(absolute);
    FillRecentMenu();
    if (!reading.Warnings.empty()) {
        QStringList lines;
        for (const SetupProblem& warning : reading.Warnings)
            lines << FromBytes(warning.Message());
        if (reading.MoreWarnings > 0)
            lines << WarningTexts::More(reading.MoreWarnings);
        ShowMessage(tr("Open setup"), tr("The setup was opened; some lines were skipped.\n\n%1")
                                          .arg(lines.join(QLatin1Char('\n'))));
    }
    return true;
}

bool SetupCommands::Save()
{
    const SetupDocument& document = workbench_.Document();
    // A setup never saved has no file name, so Save falls back to asking for one.
    if (!document.HasFile())
        return SaveAs();
    return WriteTo(FromBytes(document.FileName()));
}

bool SetupCommands::SaveAs()
{
    const SetupDocument& document = workbench_.Document();
    const QString suggested =
        document.HasFile()
            ? FromBytes(document.FileName())
            : DialogStartPath(FileDialogKind::Setup, QStringLiteral("helicoid.helicoid"));
    const QString answer = AskSaveFileName(suggested);
    if (answer.isEmpty())
        return false;
    // WithSetupExtension matters when AskSaveFileName was replaced: a name returned without a
    // suffix still gets ".helicoid".
    RememberDialogFolder(FileDialogKind::Setup, answer);
    return WriteTo(WithSetupExtension(answer));
}

bool SetupCommands::WriteTo(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // An empty optional means the write succeeded; the failure text is decoded as local 8-bit
    // text.
    if (const std::optional<std::string> failure = workbench_.SaveAs(FileBytes(absolute))) {
        ShowMessage(tr("Save setup"),
                    tr("The setup could not be saved.\n\n%1").arg(QString::fromLocal8Bit(
                        QByteArray::fromStdString(*failure))));
        return false;
    }
    AddRecentSetupFile(absolute);
    FillRecentMenu();
    return true;
}

void SetupCommands::Exit()
{
    // Unsaved changes are asked about first.
    if (!MayDiscardChanges())
        return;
    // The window is hidden before quit_ runs.
    view_.hide();
    quit_();
}

void SetupCommands::FillRecentMenu()
{
    RecentMenu->clear();
    const QStringList recent = RecentSetupFiles();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // The first nine have a digit to choose them by.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QString shown = QDir::toNativeSeparators(path);
        // A path like "a&b" would otherwise have its "&" read as a mnemonic marker.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = RecentMenu->addAction(QStringLiteral("%1  %2").arg(number, shown));
        // The path is captured by value, so each entry opens its own file even after the list
        // changes.
        connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
    }
    if (recent.isEmpty())
        RecentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

void SetupCommands::DocumentChanged()
{
    UndoAction->setEnabled(workbench_.CanUndo());
    RedoAction->setEnabled(workbench_.CanRedo());
}

bool SetupCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Ignoring the close and returning true keeps the window open when the user cancels the
    // unsaved-changes question.
    if (watched == &view_ && event->type() == QEvent::Close && !MayDiscardChanges()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

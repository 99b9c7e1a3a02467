#include "SetupCommands.h"

#include "DrawingMenu.h"

#include "WindowAction.h"

#include "ControlPanel.h"
#include "FileDrop.h"
#include "ImageFile.h"
#include "PanelSetup.h"
#include "PictureViewCommands.h"
#include "RememberedPaths.h"
#include "SetupFile.h"
#include "SpinEdit.h"
#include "ViewExploration.h"
#include "ViewWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <exception>

namespace {

// A file name as the setup file's functions take it, and back.
std::string FileBytes(const QString& path)
{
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
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".helicoid");
}

}  // namespace

SetupCommands::SetupCommands(ControlPanel& panel, ViewExploration& exploration)
    : QObject(panel.View.get()), panel_(panel), view_(*panel.View),
      history_(PanelSetup(panel, viewOptions_)), caption_(view_.windowTitle())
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
    connect(UndoAction, &QAction::triggered, this, &SetupCommands::Undo);
    connect(RedoAction, &QAction::triggered, this, &SetupCommands::Redo);
    // Another run of the program may have changed the list meanwhile.
    connect(RecentMenu, &QMenu::aboutToShow, this, &SetupCommands::FillRecentMenu);
    // The file shortcuts work from the panel too, where the setup is typed.
    // Undo and Redo stay with the view window: in a field of the panel,
    // Ctrl+Z undoes the typing.
    panel_.addActions({NewAction, OpenAction, SaveAction, SaveAsAction, ExitAction});

    CreateDefaultDialogs();
    WatchPanel(exploration);
    FillRecentMenu();
    UpdateState();
}

QAction* SetupCommands::CreateAction(const char* name, const QString& text,
                                     const QKeySequence& shortcut)
{
    return CreateWindowAction(this, view_, name, text, shortcut);
}

void SetupCommands::CreateDefaultDialogs()
{
    AskUnsaved = [this] {
        const QString question =
            document_.HasFile() ? tr("The panel has changes that are not saved. Save them to %1?")
                                      .arg(QFileInfo(FromBytes(document_.FileName())).fileName())
                                : tr("The panel has changes that are not saved. Save them?");
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            &view_, tr("Unsaved changes"), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            return UnsavedAnswer::Save;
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
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    ShowMessage = [this](const QString& title, const QString& message) {
        QMessageBox::warning(&view_, title, message);
    };
}

void SetupCommands::WatchPanel(ViewExploration& exploration)
{
    connect(&panel_, &ControlPanel::PassStarted, this, &SetupCommands::RecordPass);
    connect(&exploration, &ViewExploration::GestureStarted, this,
            [this] { history_.BeginGesture(); });
    connect(&exploration, &ViewExploration::GestureEnded, this, [this] { history_.EndGesture(); });
    // Every change of a text may change the modified mark and what Undo
    // can do; the spin edits' and the type list's fields are among these.
    for (QLineEdit* field : panel_.findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, &SetupCommands::UpdateState);
    panel_.MayExit = [this] { return MayDiscardChanges(); };
    view_.installEventFilter(this);
    // A projection or style chosen in the View menu is part of the setup:
    // it is drawn, and the pass records it for Undo.
    connect(view_.Drawing, &DrawingMenu::DrawingChosen, this, [this] {
        const DrawingStyle& chosen = view_.Drawing->Drawing();
        viewOptions_.Projection = chosen.Projection;
        viewOptions_.Style = chosen.Style;
        viewOptions_.LineEvery = chosen.LineEvery;
        panel_.DrawSurface();
        UpdateState();
    });
    const auto open = [this](const QString& path) { OpenFile(path); };
    new FileDrop(panel_, open);
    new FileDrop(view_, open);
}

PictureSetup SetupCommands::Current() const
{
    // The mesh steps and the picture's size as they are drawn now.
    return PanelSetup(panel_, view_.Sizing->Drawn(viewOptions_));
}

bool SetupCommands::MayDiscardChanges()
{
    return MayReplace(document_, Current(), AskUnsaved, [this] { return Save(); });
}

void SetupCommands::New()
{
    if (!MayDiscardChanges())
        return;
    const PictureSetup start;
    TakeViewOptions(start.View);
    FillPanel(panel_, start);
    document_.MarkUntitled(Current());
    panel_.DrawSurface();
    UpdateState();
}

void SetupCommands::Open()
{
    // Asked before the file is chosen, so that Cancel costs no dialog.
    if (!MayDiscardChanges())
        return;
    const QString path = AskOpenFileName();
    if (path.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Setup, path);
    Read(path);
}

bool SetupCommands::OpenFile(const QString& path)
{
    return MayDiscardChanges() && Read(path);
}

bool SetupCommands::Read(const QString& path)
{
    const SetupReading reading = ReadSetupFile(FileBytes(path));
    if (!reading.Value) {
        ShowMessage(
            tr("Open setup"),
            tr("The setup could not be opened.\n\n%1").arg(FromBytes(reading.Error->Message())));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    TakeViewOptions(reading.Value->View);
    FillPanel(panel_, *reading.Value);
    // What the panel holds counts as saved: a text the fields cannot hold
    // as it is (a byte that is not UTF-8) is what is drawn and saved.
    document_.MarkSaved(FileBytes(absolute), Current());
    AddRecentSetupFile(absolute);
    FillRecentMenu();
    panel_.DrawSurface();
    UpdateState();
    if (!reading.Warnings.empty()) {
        QStringList lines;
        for (const SetupProblem& warning : reading.Warnings)
            lines << FromBytes(warning.Message());
        ShowMessage(tr("Open setup"), tr("The setup was opened; some lines were skipped.\n\n%1")
                                          .arg(lines.join(QLatin1Char('\n'))));
    }
    return true;
}

bool SetupCommands::Save()
{
    if (!document_.HasFile())
        return SaveAs();
    return WriteTo(FromBytes(document_.FileName()));
}

bool SetupCommands::SaveAs()
{
    const QString suggested =
        document_.HasFile()
            ? FromBytes(document_.FileName())
            : DialogStartPath(FileDialogKind::Setup, QStringLiteral("helicoid.helicoid"));
    const QString answer = AskSaveFileName(suggested);
    if (answer.isEmpty())
        return false;
    RememberDialogFolder(FileDialogKind::Setup, answer);
    return WriteTo(WithSetupExtension(answer));
}

bool SetupCommands::WriteTo(const QString& path)
{
    const PictureSetup setup = Current();
    try {
        WriteSetupFile(FileBytes(path), setup);
    } catch (const std::exception& error) {
        // FileWriteError names the file and the reason; running out of
        // memory is reported the same way. Nothing was written.
        ShowMessage(
            tr("Save setup"),
            tr("The setup could not be saved.\n\n%1").arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    document_.MarkSaved(FileBytes(absolute), setup);
    AddRecentSetupFile(absolute);
    FillRecentMenu();
    UpdateState();
    return true;
}

void SetupCommands::Exit()
{
    panel_.Exit();
}

void SetupCommands::Undo()
{
    if (const std::optional<PictureSetup> earlier = history_.Undo(Current()))
        Show(*earlier);
    UpdateState();
}

void SetupCommands::Redo()
{
    if (const std::optional<PictureSetup> later = history_.Redo(Current()))
        Show(*later);
    UpdateState();
}

void SetupCommands::Show(const PictureSetup& setup)
{
    TakeViewOptions(setup.View);
    FillPanel(panel_, setup);
    // The pass records the state it draws, which is the current entry
    // already: the history stays where Undo or Redo put it.
    panel_.DrawSurface();
}

void SetupCommands::TakeViewOptions(const ViewOptions& options)
{
    viewOptions_ = options;
    view_.Drawing->SetDrawing(DrawingOf(options));
    view_.Sizing->Apply(options);
}

void SetupCommands::RecordPass()
{
    history_.Record(Current());
    UpdateState();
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
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = RecentMenu->addAction(QStringLiteral("%1  %2").arg(number, shown));
        connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
    }
    if (recent.isEmpty())
        RecentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

void SetupCommands::UpdateState()
{
    const PictureSetup current = Current();
    const QString name =
        document_.HasFile() ? QFileInfo(FromBytes(document_.FileName())).fileName() : QString();
    view_.setWindowTitle(name.isEmpty() ? tr("%1[*]").arg(caption_)
                                        : tr("%1[*] - %2").arg(name, caption_));
    view_.setWindowModified(document_.IsModified(current));
    UndoAction->setEnabled(history_.CanUndo(current));
    RedoAction->setEnabled(history_.CanRedo(current));
}

bool SetupCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &view_ && event->type() == QEvent::Close && !MayDiscardChanges()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

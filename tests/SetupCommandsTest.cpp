/*
 * Drives the running program the way a user would, through menus, shortcuts, drops and dialogs,
 * and checks how picture setups are saved, opened, undone and shown in the view window's title.
 * SetupCommandsTest extends RunningProgram and swaps the setup commands' dialogs for hooks. The
 * unsaved-changes question, the open and save file names and the message box answer from fields a
 * test sets beforehand and leave counts it reads afterwards, so no dialog blocks. A test sets the
 * answers, triggers a command, then compares the workbench's setup, the picture, the paint count
 * and the title with what it expects. CliPicture renders a setup file the command-line way for
 * comparison.
 */
#include "SetupCommands.h"

#include "AboutBox.h"
#include "CliPassHost.h"
#include "ControlPanel.h"
#include "DrawingMenu.h"
#include "FileDrop.h"
#include "FormulaReport.h"
#include "FormulaSyntaxDialog.h"
#include "HelicoidVersion.h"
#include "Notation.h"
#include "NotationMenu.h"
#include "PictureTestSupport.h"
#include "RememberedPaths.h"
#include "RenderOptions.h"
#include "RunningProgram.h"
#include "SetupFile.h"
#include "SpinEdit.h"
#include "StartArguments.h"
#include "SurfacePass.h"
#include "ViewExploration.h"
#include "AnimationSpeedMenu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The title part for the start-up drawing. The tests append "[*]", the place where Qt shows the
// modified mark, or put a file name and " - " in front of it.
const QString Caption = QStringLiteral("Param Plane - Constant Shading");

// Inherits windows that are already shown and a platform whose quit and pause are recorded. It
// adds the setup commands' hooks and a temporary folder for every file a test writes.
class SetupCommandsTest : public RunningProgram {
protected:
    // Setups and Picture are references into Run, which the base class builds first, so they stay
    // valid for the whole test.
    SetupCommandsTest() : Setups(Run.Setups()), Picture(View.ImageControl())
    {
        // Each path a test writes lies in this folder, which is removed with the fixture. An
        // invalid folder would make every later write fail.
        EXPECT_TRUE(Folder.isValid());
        // No recent files or folders from the tests before.
        QSettings(QStringLiteral("helicoid"), QStringLiteral("helicoid")).clear();
        // Every unsaved-changes question is counted and answered with whatever Answer holds at
        // that moment, so a test sets Answer before the command that may ask.
        Setups.AskUnsaved = [this] {
            ++Asks;
            return Answer;
        };
        // The file dialogs return the prepared names without showing anything. The save dialog's
        // suggested name is ignored.
        Setups.AskOpenFileName = [this] { return OpenAnswer; };
        Setups.AskSaveFileName = [this](const QString&) { return SaveAnswer; };
        // Only the message text is kept. The title is dropped, and tests check how many messages
        // came and what they contain.
        Setups.ShowMessage = [this](const QString&, const QString& message) {
            Messages << message;
        };
    }

    // A path inside the temporary folder; the file need not exist, which the missing-file case
    // relies on.
    QString PathOf(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

    // Writes the bytes as given and replaces any earlier file of that name. It returns the full
    // path for OpenFile. If the open fails, the test fails, but the name is still returned.
    QString WriteText(const char* name, const std::string& text) const
    {
        // The QFile closes the file when it goes out of scope, so the text is written out before
        // any caller reads it.
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return file.fileName();
    }

    // One click of the horizontal angle's up button: one pass.
    void SpinUp() { QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton); }

    // Handles what has come in, the queued work of a drop included.
    static void Settle()
    {
        // A fixed three rounds rather than a wait for a condition. Work that posts further events
        // more than three levels deep would still be pending when the caller checks.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // The two view angles as "alpha/beta", e.g. "30/25" at start-up. Each SpinUp adds 5 to alpha:
    // 30, 35, 40.
    std::string Angles() const
    {
        return (Text("Alpha") + QLatin1Char('/') + Text("Beta")).toStdString();
    }

    // The program's setup commands, whose question, dialog and message hooks the constructor
    // replaces.
    SetupCommands& Setups;
    // The view window's image control: the target of drags, wheel notches and clicks, and the
    // owner of the picture's context actions.
    QWidget& Picture;
    QTemporaryDir Folder;
    // Cancel by default, so a question a test did not expect stops the command instead of dropping
    // changes.
    UnsavedAnswer Answer = UnsavedAnswer::Cancel;
    // Tests that run several commands reset this between cases.
    int Asks = 0;
    QString OpenAnswer;
    QString SaveAnswer;
    QStringList Messages;
};

// The picture helicoid-cli draws from a setup file: render --setup FILE.
::Picture CliPicture(const QString& setupFile)
{
    // Parses the arguments the command-line render would take. The output name is never written,
    // because only DrawSurface runs here and nothing saves the image.
    const RenderOptions options = ParseRenderOptions(
        RenderCommand::Render, {"--setup", setupFile.toStdString(), "-o", "unused.png"});
    // A fresh scene, evaluator and host that share nothing with the running program, so equal
    // pictures show that the file alone decides the drawing.
    Scene scene;
    ::Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    CliPassHost host(scene, image);
    FormulaReport report;
    // Here DrawSurface takes a FormulaReport as its last argument; the report is not read
    // afterwards.
    DrawSurface(options.Panel, scene, image, evaluator, host, report);
    return image;
}

// A setup that differs from the start-up panel in every kind of way: a
// preset whose formula the file replaces, a number as typed, the angles.
PictureSetup Lesson()
{
    // The preset is applied first and its formula then overridden, so the file holds a preset and
    // a formula that differs from it.
    PictureSetup setup;
    setup.ChosenPreset = FindPreset("cyklická osová");
    ApplyPreset(*setup.ChosenPreset, setup.Panel);
    setup.Panel.FormulaZ = "0.5*r+2*sin(s)";
    // S2 with a decimal comma, and Y2 with a leading space and trailing zeros: the open test
    // compares setups exactly, so these texts must come back as typed.
    setup.Panel.S2 = "6,28";
    setup.Panel.Y2 = " 8.00";
    setup.Panel.Alpha = "55";
    setup.Panel.Beta = "40";
    // Speed 10, where the start-up setup has 0 (speed 0 is checked after New), so the view options
    // differ too.
    setup.View.AnimationSpeed = 10;
    return setup;
}

// --- The menu bar ----------------------------------------------------------------

TEST_F(SetupCommandsTest, TheMenuBarOffersEveryCommandWithItsShortcut)
{
    // Each menu's entries in order. An empty text stands for a separator, whose action has no
    // text, and an empty QKeySequence means no shortcut.
    const struct {
        const char* menu;
        std::vector<std::pair<const char*, QKeySequence>> entries;
    } menus[] = {
        {"&File",
         {{"&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
          {"&Open…", QKeySequence(Qt::CTRL | Qt::Key_O)},
          {"Open &Recent", {}},
          {"", {}},
          {"&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
          {"Save &As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
          {"", {}},
          {"Save picture…", QKeySequence(Qt::CTRL | Qt::Key_E)},
          {"Save animation…", {}},
          {"", {}},
          {"Export handout…", {}},
          {"Print…", QKeySequence(Qt::CTRL | Qt::Key_P)},
          {"Print preview…", {}},
          {"", {}},
          {"E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}},
        {"&Edit",
         {{"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
          {"&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
          {"", {}},
          {"Copy picture", QKeySequence(Qt::CTRL | Qt::Key_C)}}},
        {"&View",
         {{"Redraw", QKeySequence(Qt::Key_F5)},
          {"Reset view", QKeySequence(Qt::CTRL | Qt::Key_0)},
          {"Show control panel", QKeySequence(Qt::Key_F4)},
          {"", {}},
          {"&Projection", {}},
          {"&Style", {}},
          {"&Line every…", {}},
          {"&Axis", {}},
          {"Si&de view (Monge sheet)", {}},
          {"Mar&ked points…", {}},
          {"&Mesh steps…", {}},
          {"&Fit picture to window", {}},
          {"F&ull screen", QKeySequence(Qt::Key_F11)},
          {"", {}},
          {"Animation speed", {}},
          {"&Language", {}}}},
        {"&Help", {{"&Formula syntax", QKeySequence(Qt::Key_F1)}, {"&About Helicoid", {}}}},
    };
    // Exactly four top-level menus. The loop indexes the table by the same count, so the table
    // must list four menus.
    const QList<QAction*> bar = View.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    for (qsizetype m = 0; m < 4; ++m) {
        SCOPED_TRACE(menus[m].menu);
        EXPECT_EQ(bar[m]->text(), QString::fromUtf8(menus[m].menu));
        const QList<QAction*> entries = bar[m]->menu()->actions();
        // A count mismatch stops this menu before either list is indexed past its end.
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(menus[m].entries.size()));
        for (qsizetype e = 0; e < entries.size(); ++e) {
            EXPECT_EQ(entries[e]->text(), QString::fromUtf8(menus[m].entries[e].first));
            EXPECT_EQ(entries[e]->shortcut(), menus[m].entries[e].second);
        }
    }
    // The picture's own menu keeps its commands.
    const QList<QAction*> context = Picture.actions();
    // The save-picture action is still among the image control's own actions, so the picture's
    // context menu offers it beside the menu bar.
    EXPECT_TRUE(context.contains(&View.SavePictureAction()));
}

TEST_F(SetupCommandsTest, HelpShowsTheSyntaxWithItsTrapsAndTheAboutBox)
{
    // The action is found by its object name. A second trigger below must reuse the open dialog,
    // not create another.
    View.findChild<QAction*>(QStringLiteral("FormulaSyntaxAction"))->trigger();
    auto* dialog = View.findChild<FormulaSyntaxDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal()) << "it stays open beside the panel";
    const QString text = dialog->Text->toPlainText();
    // Each fragment is an example formula the syntax text must show.
    for (const char* part :
         {"s*r", "r*s", "fa(4)", "f(4)", "abs(s)", "2*(-3)", "sqr(sin(r))", "1e20", "s*sin(r)"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
    View.findChild<QAction*>(QStringLiteral("FormulaSyntaxAction"))->trigger();
    EXPECT_EQ(View.findChildren<FormulaSyntaxDialog*>().size(), 1) << "shown again, not twice";

    // The about text is checked directly, without opening the box.
    const QString about = AboutBox::Text();
    EXPECT_TRUE(about.contains(QString::fromLatin1(HelicoidVersion)));
    EXPECT_TRUE(about.contains(QStringLiteral("GPL-3.0-or-later")));
}

// --- Title, saving and opening ------------------------------------------------------

TEST_F(SetupCommandsTest, TheTitleShowsTheFileAndMarksUnsavedChanges)
{
    // No file yet: the title is the caption with the mark placeholder, and nothing is modified.
    EXPECT_EQ(View.windowTitle(), Caption + QStringLiteral("[*]"));
    EXPECT_FALSE(View.isWindowModified());
    // setText alone marks the title, before any pass. Restoring "r" clears the mark, so the mark
    // compares the panel with the saved setup rather than counting edits.
    Field("FormulaZ")->setText(QStringLiteral("r+s"));
    EXPECT_TRUE(View.isWindowModified()) << "typing marks the title, before any pass";
    Field("FormulaZ")->setText(QStringLiteral("r"));
    EXPECT_FALSE(View.isWindowModified()) << "back to what is saved";

    // One pass that turns alpha to 35, which the save below must record.
    SpinUp();
    EXPECT_TRUE(View.isWindowModified());
    // Given without an extension. Ctrl+S on a document without a file asks for a name, and
    // ".helicoid" is added.
    SaveAnswer = PathOf("lesson");
    QTest::keyClick(&View, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(PathOf("lesson.helicoid"))) << "the extension is added";
    EXPECT_EQ(View.windowTitle(), QStringLiteral("lesson.helicoid[*] - ") + Caption);
    EXPECT_FALSE(View.isWindowModified());
    const SetupReading saved = ReadSetupFile(PathOf("lesson.helicoid").toStdString());
    ASSERT_TRUE(saved.Value);
    // The file reads back as the whole current setup, not just the angles.
    EXPECT_EQ(*saved.Value, Bench.Setup());
    EXPECT_EQ(saved.Value->Panel.Alpha, "35");

    SpinUp();
    EXPECT_TRUE(View.isWindowModified());
    // With the answer cleared, the second save must not need the dialog, since the document now
    // has a file. Sending Ctrl+S to the panel's start button checks that the shortcut works from
    // the panel too.
    SaveAnswer.clear();
    Panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Panel));
    QTest::keyClick(Button("StartButton"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(View.isWindowModified()) << "Ctrl+S in the panel saves to the same file";
    // The second SpinUp moved alpha to 40, and the same file now holds it.
    EXPECT_EQ(ReadSetupFile(PathOf("lesson.helicoid").toStdString()).Value->Panel.Alpha, "40");
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SetupCommandsTest, OpenFillsThePanelAndDrawsWhatHelicoidCliDraws)
{
    // The lesson is written as setup text and opened by Ctrl+O, with the open dialog returning its
    // path.
    const PictureSetup lesson = Lesson();
    const QString path = WriteText("lesson.helicoid", SetupText(lesson));
    OpenAnswer = path;
    QTest::keyClick(&View, Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(Bench.Setup(), lesson);
    EXPECT_EQ(PresetList()->currentText(), QString::fromUtf8("cyklická osová"));
    EXPECT_EQ(Text("FormulaZ"), QStringLiteral("0.5*r+2*sin(s)"))
        << "the file's formula, not the preset's";
    EXPECT_EQ(Angles(), "55/40");
    // The base fixture zeroed the count, so opening must run exactly one pass.
    EXPECT_EQ(Paints.Count, 1) << "drawn once";
    // Byte for byte the command-line picture of the same file: the panel and the file draw alike.
    EXPECT_EQ(Image(), CliPicture(path));
    EXPECT_EQ(View.windowTitle(), QStringLiteral("lesson.helicoid[*] - ") + Caption);
    EXPECT_FALSE(View.isWindowModified());
    // The opened file heads the recent list, which the constructor had cleared.
    EXPECT_EQ(RecentSetupFiles().value(0), path);
    EXPECT_EQ(Asks, 0) << "nothing to lose";
    EXPECT_TRUE(Messages.isEmpty());

    // The view options have no fields; saving writes them back as read.
    SaveAnswer = PathOf("again.helicoid");
    // AnimationSpeed has no panel field, yet the saved file still equals the lesson, so the view
    // options travel with the setup.
    ASSERT_TRUE(Setups.SaveAs());
    EXPECT_EQ(ReadSetupFile(SaveAnswer.toStdString()).Value, lesson);
}

TEST_F(SetupCommandsTest, ASavedSetupReopensToTheSamePicture)
{
    // Alpha and beta are each turned once, and the preset text is set as edit text rather than
    // picked from the list.
    SpinUp();
    QTest::mouseClick(Angle("Beta")->UpButton, Qt::LeftButton);
    PresetList()->setEditText(QString::fromUtf8("válcová"));
    Bench.Draw();
    const ::Picture drawn = Image();
    const PictureSetup before = Bench.Setup();
    SaveAnswer = PathOf("turned.helicoid");
    ASSERT_TRUE(Setups.Save());

    // After a successful save nothing is unsaved, so New asks nothing and resets to the default
    // setup, which draws a different picture.
    Setups.New();
    EXPECT_EQ(Bench.Setup(), PictureSetup{}) << "New is the start-up panel";
    EXPECT_NE(Image(), drawn);
    ASSERT_TRUE(Setups.OpenFile(SaveAnswer));
    EXPECT_EQ(Bench.Setup(), before);
    EXPECT_EQ(Image(), drawn);
}

TEST_F(SetupCommandsTest, AFileThatCannotBeReadLeavesThePanelAsItWas)
{
    // Discard, so no question stops an open. Each open below fails on the file itself.
    Answer = UnsavedAnswer::Discard;
    // An empty text means no file is written. Each message is a substring; the second checks only
    // the file name and line prefix.
    const struct {
        const char* name;
        std::string text;  // none: the file does not exist
        const char* message;
    } files[] = {
        {"bad.helicoid", "helicoid-setup 1.0\nalpha = 40\nprojection = perspective\n",
         "bad.helicoid:3: projection must be central, parallel or monge"},
        {"newer.helicoid", "helicoid-setup 2.0\n", "newer.helicoid:1: "},
        {"missing.helicoid", "", "missing.helicoid: cannot open the file"},
    };
    // The state to preserve has a drawn alpha change plus a typed but undrawn formula, so the
    // setup and the picture disagree.
    SpinUp();
    Field("FormulaX")->setText(QStringLiteral("typed but not drawn"));
    const PictureSetup typed = Bench.Setup();
    const ::Picture drawn = Image();
    const int paints = Paints.Count;
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        Messages.clear();
        const QString path =
            file.text.empty() ? PathOf(file.name) : WriteText(file.name, file.text);
        // Each failure returns false with one message and leaves the setup, the picture, the paint
        // count, the modified mark and the fileless document untouched.
        EXPECT_FALSE(Setups.OpenFile(path));
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(QString::fromLatin1(file.message)))
            << Messages[0].toStdString();
        EXPECT_EQ(Bench.Setup(), typed);
        EXPECT_EQ(Image(), drawn);
        EXPECT_EQ(Paints.Count, paints);
        EXPECT_TRUE(View.isWindowModified());
        EXPECT_FALSE(Bench.Document().HasFile());
    }
    // Failed opens add nothing to the recent files.
    EXPECT_TRUE(RecentSetupFiles().isEmpty());
}

// A FIFO (or any file that is no regular file) may keep a reader waiting
// for ever: the window refuses it at once, as helicoid FILE or Open would
// otherwise hang with its windows unpainted. What the message echoes from
// a file is shown safely.
TEST_F(SetupCommandsTest, AFifoIsRefusedAtOnceAndEchoesAreShownSafely)
{
    Answer = UnsavedAnswer::Discard;
    SpinUp();
    const QString fifo = PathOf("fifo.helicoid");
    // Creates a FIFO with owner-only access in the temporary folder. Opening it for reading would
    // block while no writer exists.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Setups.OpenFile(fifo));
    // Refused within a second, so no blocking read was started.
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].endsWith(QStringLiteral("fifo.helicoid: not a regular file")))
        << Messages[0].toStdString();

    Messages.clear();
    // The file's preset name holds backslash escapes. The message must show them as the escaped
    // text and contain no raw escape character (0x1b).
    EXPECT_FALSE(Setups.OpenFile(
        WriteText("title.helicoid", "helicoid-setup 1.0\npreset = \"\\x1b]0;PWNED\\x07\"\n")));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("unknown preset '\\x1b]0;PWNED\\x07'")))
        << Messages[0].toStdString();
    EXPECT_FALSE(Messages[0].contains(QChar(0x1b)));
}

TEST_F(SetupCommandsTest, AFailedWriteIsReportedAndChangesNothing)
{
    SpinUp();
    // A folder that does not exist, so the write fails. The message must name the file.
    SaveAnswer = PathOf("no-such-folder/lesson.helicoid");
    EXPECT_FALSE(Setups.Save());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("lesson.helicoid")))
        << Messages[0].toStdString();
    EXPECT_FALSE(Bench.Document().HasFile());
    EXPECT_TRUE(View.isWindowModified());

    // Exit with Save chosen: the failed save keeps the program running.
    Answer = UnsavedAnswer::Save;
    // Exit asks, Save is answered, and the save dialog again returns the unwritable path. The
    // failed save keeps Quit from being called and the window open.
    Button("ExitButton")->click();
    EXPECT_EQ(Quits, 0);
    EXPECT_TRUE(View.isVisible());
}

// New, Open, Exit and closing the view window ask when something would be
// lost, and go on or stop by the answer.
TEST_F(SetupCommandsTest, UnsavedChangesAreAskedAboutBeforeTheyGo)
{
    // Opened by the Open cases.
    const QString other = WriteText("other.helicoid", SetupText(Lesson()));
    enum Command { New, Open, Exit, Close };
    // goesOn says whether the command proceeds after the answer.
    const struct {
        Command command;
        UnsavedAnswer answer;
        bool goesOn;
    } cases[] = {
        {New, UnsavedAnswer::Cancel, false},  {New, UnsavedAnswer::Discard, true},
        {New, UnsavedAnswer::Save, true},     {Open, UnsavedAnswer::Cancel, false},
        {Open, UnsavedAnswer::Discard, true}, {Exit, UnsavedAnswer::Cancel, false},
        {Exit, UnsavedAnswer::Discard, true}, {Close, UnsavedAnswer::Cancel, false},
        {Close, UnsavedAnswer::Save, true},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row);
        // Asks and Quits are reset after this New, so a question New raises about the previous
        // case's leftovers is not counted. View.show() brings the window back after a Close or
        // Exit case hid it.
        Setups.New();  // from a clean start: nothing to ask about
        View.show();
        Asks = 0;
        Quits = 0;
        Field("FormulaZ")->setText(QStringLiteral("r+s"));
        const PictureSetup typed = Bench.Setup();
        Answer = c.answer;
        // A distinct name per row, so QFile::exists tells whether this row alone saved.
        SaveAnswer = PathOf(("saved-" + std::to_string(row++) + ".helicoid").c_str());
        OpenAnswer = other;
        switch (c.command) {
        case New: Setups.NewAction->trigger(); break;
        case Open: Setups.OpenAction->trigger(); break;
        case Exit: Setups.ExitAction->trigger(); break;
        case Close: View.close(); break;
        }
        EXPECT_EQ(Asks, 1);
        // A file appears only when the answer was Save.
        EXPECT_EQ(QFile::exists(SaveAnswer), c.answer == UnsavedAnswer::Save);
        if (c.command == New || c.command == Open) {
            // For New and Open, going on means the setup no longer equals what was typed.
            EXPECT_EQ(Bench.Setup() != typed, c.goesOn);
        }
        if (c.command == Exit) {
            EXPECT_EQ(Quits, c.goesOn ? 1 : 0);
        }
        if (c.command == Exit || c.command == Close) {
            // Exit and Close hide the view only when they go on.
            EXPECT_EQ(View.isVisible(), !c.goesOn);
        }
    }
}

// --- Undo and redo -----------------------------------------------------------------

TEST_F(SetupCommandsTest, UndoBringsBackTheTextsAndThePicture)
{
    // Nothing to undo at start-up. Two SpinUps give alpha 35, then 40, and beta stays 25.
    EXPECT_FALSE(Setups.UndoAction->isEnabled());
    SpinUp();
    const ::Picture at35 = Image();
    SpinUp();
    const ::Picture at40 = Image();
    ASSERT_EQ(Angles(), "40/25");

    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    // Ctrl+Z goes to the view window, which must be active for the shortcut.
    QTest::keyClick(&View, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Angles(), "35/25");
    EXPECT_EQ(Image(), at35);
    QTest::keyClick(&View, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Angles(), "30/25");
    // Two undos reach the start-up setup, so the mark clears and undo disables.
    EXPECT_FALSE(View.isWindowModified()) << "back at the start-up panel";
    EXPECT_FALSE(Setups.UndoAction->isEnabled());

    // Ctrl+Shift+Z twice redoes both passes, picture included, and leaves nothing to redo.
    QTest::keyClick(&View, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&View, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Angles(), "40/25");
    EXPECT_EQ(Image(), at40);
    EXPECT_FALSE(Setups.RedoAction->isEnabled());

    // Typing that was not drawn yet is a step of its own.
    Field("FormulaZ")->setText(QStringLiteral("r+s"));
    Bench.Undo();
    EXPECT_EQ(Text("FormulaZ"), QStringLiteral("r"));
    Bench.Redo();
    EXPECT_EQ(Text("FormulaZ"), QStringLiteral("r+s"));
}

TEST_F(SetupCommandsTest, TypingAnAngleIsOneStep)
{
    Enter(Field("Alpha"));
    Field("Alpha")->selectAll();
    // Typing "90" draws twice, once at "9" and once at "90", yet one undo returns straight to 30
    // and leaves nothing more to undo.
    QTest::keyClicks(Field("Alpha"), QStringLiteral("90"));
    ASSERT_EQ(Angles(), "90/25");
    EXPECT_EQ(Paints.Count, 2) << "9, then 90, each drawn";
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QTest::keyClick(&View, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Angles(), "30/25") << "not 9";
    EXPECT_FALSE(Setups.UndoAction->isEnabled());
}

// The speed chosen in the menu is the setup's: it marks the title, is
// saved and opened, and undone like any other choice.
TEST_F(SetupCommandsTest, TheAnimationSpeedIsSavedOpenedAndUndone)
{
    // Speed actions are found by the object name "AnimationSpeed" followed by frames per second.
    // Speed 0 is the start-up choice.
    const auto speed = [this](int framesPerSecond) {
        return View.findChild<QAction*>(QStringLiteral("AnimationSpeed%1").arg(framesPerSecond));
    };
    speed(10)->trigger();
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 10);
    EXPECT_TRUE(View.isWindowModified());
    // Choosing a speed marks the title but runs no pass.
    EXPECT_EQ(Paints.Count, 0) << "a speed is not drawn";

    SaveAnswer = PathOf("speed.helicoid");
    ASSERT_TRUE(Setups.SaveAs());
    EXPECT_EQ(ReadSetupFile(SaveAnswer.toStdString()).Value->View.AnimationSpeed, 10);
    EXPECT_FALSE(View.isWindowModified());

    Setups.New();
    EXPECT_TRUE(speed(0)->isChecked());
    ASSERT_TRUE(Setups.OpenFile(SaveAnswer));
    EXPECT_TRUE(speed(10)->isChecked());
    EXPECT_FALSE(View.isWindowModified());

    // Undoing speed 5 returns to 10, which equals the opened file, so the title is not marked.
    speed(5)->trigger();
    Bench.Undo();
    EXPECT_TRUE(speed(10)->isChecked());
    EXPECT_FALSE(View.isWindowModified());
    Bench.Redo();
    EXPECT_TRUE(speed(5)->isChecked());
}

TEST_F(SetupCommandsTest, UndoCrossesAnOpenedFile)
{
    SpinUp();
    const PictureSetup mine = Bench.Setup();
    Answer = UnsavedAnswer::Discard;
    ASSERT_TRUE(Setups.OpenFile(WriteText("lesson.helicoid", SetupText(Lesson()))));
    // One undo returns to the setup discarded by the open. It differs from the file now attached,
    // so the title stays marked.
    Bench.Undo();
    EXPECT_EQ(Bench.Setup(), mine) << "discarded, but not beyond recall";
    EXPECT_TRUE(View.isWindowModified()) << "the panel differs from the open file";
}

TEST_F(SetupCommandsTest, ADragAndARunOfWheelNotchesAreOneStepEach)
{
    Bench.Draw();
    const ::Picture before = Image();
    // The drag runs from (200, 200) through three moves to a release at (120, 240). It turns alpha
    // from 30 to 50 and beta from 25 to 35, settling after each move so each move's pass runs.
    QTest::mousePress(&Picture, Qt::LeftButton, {}, QPoint(200, 200));
    for (const QPoint at : {QPoint(180, 200), QPoint(160, 210), QPoint(140, 230)}) {
        QTest::mouseMove(&Picture, at);
        Settle();
    }
    QTest::mouseRelease(&Picture, Qt::LeftButton, {}, QPoint(120, 240));
    ASSERT_EQ(Angles(), "50/35");
    EXPECT_GE(Paints.Count, 4) << "several passes";

    const QString x1 = Text("X1");
    for (int notch = 0; notch < 3; ++notch) {
        // Three notches of 120, sent straight to the image control. Together they change X1.
        QWheelEvent wheel(QPointF(250, 250), Picture.mapToGlobal(QPointF(250, 250)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Picture, &wheel);
    }
    ASSERT_NE(Text("X1"), x1);
    // The wheel rests.
    QTest::qWait(static_cast<int>(ChangeRuns::Rest.count()) + 100);

    // After the rest interval, the three notches form one run and one undo removes them all. The
    // next undo removes the whole drag and brings back the earlier picture.
    Bench.Undo();
    EXPECT_EQ(Text("X1"), x1) << "the whole run of notches";
    EXPECT_EQ(Angles(), "50/35");
    Bench.Undo();
    EXPECT_EQ(Angles(), "30/25") << "the whole drag";
    EXPECT_EQ(Image(), before);
}

// --- Drops, recent files, the command line ----------------------------------------

TEST_F(SetupCommandsTest, AFileDroppedOnEitherWindowOrAFieldIsOpened)
{
    // Dropped in turn on the panel, on the view and on the FormulaX field, starting from New each
    // time, so the opened setup comes from the drop.
    const QString path = WriteText("dropped.helicoid", SetupText(Lesson()));
    for (QWidget* target : {static_cast<QWidget*>(&Panel), static_cast<QWidget*>(&View),
                            static_cast<QWidget*>(Field("FormulaX"))}) {
        SCOPED_TRACE(target->objectName().toStdString());
        Setups.New();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The data also carries the path as text. A field that took text would insert it, which
        // the check after the loop rules out.
        data.setText(path);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        Settle();
        EXPECT_EQ(Bench.Setup(), Lesson());
        EXPECT_EQ(QFileInfo(QString::fromStdString(Bench.Document().FileName())).fileName(),
                  QStringLiteral("dropped.helicoid"));
    }
    EXPECT_FALSE(Text("FormulaX").contains(path)) << "the field took no text";

    // A drag with text only and no file URL is refused on enter.
    QMimeData text;
    text.setText(QStringLiteral("s*s"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&View, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "only files are taken";
}

TEST_F(SetupCommandsTest, OpenRecentListsTheLastTenFilesAndOpensThem)
{
    // Twelve names plus the opened lesson make thirteen. The menu keeps RecentFileLimit, newest
    // first: lesson, then file-11 down to file-3 at index 9.
    for (int i = 0; i < 12; ++i)
        AddRecentSetupFile(PathOf(("file-" + std::to_string(i) + ".helicoid").c_str()));
    const QString path = WriteText("lesson.helicoid", SetupText(Lesson()));
    ASSERT_TRUE(Setups.OpenFile(path));
    const QList<QAction*> entries = Setups.RecentMenu->actions();
    ASSERT_EQ(entries.size(), RecentFileLimit);
    EXPECT_TRUE(entries[0]->text().endsWith(QStringLiteral("lesson.helicoid")));
    EXPECT_TRUE(entries[9]->text().endsWith(QStringLiteral("file-3.helicoid")));

    Setups.New();
    entries[0]->trigger();
    EXPECT_EQ(Bench.Setup(), Lesson());

    // An existing name moves to the front instead of appearing twice.
    EXPECT_EQ(WithRecentFile({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                             QStringLiteral("b")),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}))
        << "no name twice";
}

TEST(StartArgumentsTest, OneSetupFileMayBeNamed)
{
    // Unknown options are skipped. "--" ends the options, so a name starting with a dash is a
    // file. With two names the first is kept and a usage error is reported.
    const struct {
        QStringList arguments;
        const char* file;
        bool error;
    } cases[] = {
        {{"helicoid"}, "", false},
        {{"helicoid", "lesson.helicoid"}, "lesson.helicoid", false},
        {{"helicoid", "--unknown", "lesson.helicoid"}, "lesson.helicoid", false},
        {{"helicoid", "--", "-odd.helicoid"}, "-odd.helicoid", false},
        {{"helicoid", "a.helicoid", "b.helicoid"}, "a.helicoid", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const StartRequest request = ReadStartArguments(c.arguments);
        EXPECT_EQ(request.SetupFile, QString::fromLatin1(c.file));
        EXPECT_EQ(!request.UsageError.isEmpty(), c.error);
    }
}

// A projection, a style or K chosen in the View menu is drawn at once, is
// part of the setup (saved, marked as a change) and is undone as a step.
TEST_F(SetupCommandsTest, ADrawingChosenInTheViewMenuIsDrawnSavedAndUndone)
{
    // The only DrawingMenu under the view; its actions are found by object name.
    DrawingMenu& menu = *View.findChild<DrawingMenu*>();
    const auto action = [&menu](const char* name) {
        return menu.findChild<QAction*>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(action("StyleShaded")->isChecked());
    ASSERT_TRUE(action("ProjectionCentral")->isChecked());

    action("StyleLines")->trigger();
    action("ProjectionMonge")->trigger();
    // The line-interval question is replaced: it returns the present value plus two, so 1 becomes
    // the 3 in the chosen style.
    menu.AskLineEvery = [](int present) -> std::optional<int> { return present + 2; };
    menu.LineEveryAction->trigger();
    const DrawingStyle chosen{ProjectionKind::Monge, SurfaceStyle::Lines, 3};
    EXPECT_EQ(CurrentScene().Drawing, chosen);
    // A line drawing leaves over a thousand white pixels where shading leaves none.
    EXPECT_GT(CountPixels(Image(), {255, 255, 255}), 1000) << "a line drawing's faces";
    EXPECT_EQ(DrawingOf(Bench.Setup().View), chosen);
    EXPECT_TRUE(View.windowTitle().contains(QLatin1Char('*')));
    // The handout's caption names what the picture was drawn in.
    EXPECT_EQ(Bench.Drawn().View.Style, SurfaceStyle::Lines);
    EXPECT_EQ(Bench.Drawn().View.Projection, ProjectionKind::Monge);

    // Saved and opened again, the file draws the same.
    SaveAnswer = PathOf("lines.helicoid");
    ASSERT_TRUE(Setups.SaveAs());
    const SetupReading saved = ReadSetupFile(PathOf("lines.helicoid").toStdString());
    ASSERT_TRUE(saved.Value.has_value());
    EXPECT_EQ(DrawingOf(saved.Value->View), chosen);

    // Three steps back: shaded, central, every line, as at start-up.
    for (int step = 0; step < 3; ++step)
        Bench.Undo();
    EXPECT_EQ(CurrentScene().Drawing, DrawingStyle{});
    EXPECT_TRUE(action("StyleShaded")->isChecked());
    EXPECT_TRUE(action("ProjectionCentral")->isChecked());
    EXPECT_EQ(CountPixels(Image(), {255, 255, 255}), 0) << "shaded again";
    // Fewer pixels of this colour than the whole 500 by 600 picture, so something is drawn.
    EXPECT_LT(CountPixels(Image(), {255, 255, 230}), 500 * 600) << "and drawn";
    Bench.Redo();
    EXPECT_EQ(CurrentScene().Drawing.Style, SurfaceStyle::Lines);
    EXPECT_TRUE(action("StyleLines")->isChecked());
}

// The axis, the side view and the marked points chosen in the View menu
// are drawn at once, are part of the setup and are undone step by step;
// "Mark point here" marks the surface's point under the mouse.
TEST_F(SetupCommandsTest, TheAxisSideViewAndPointsOfTheViewMenu)
{
    NotationMenu& menu = *View.findChild<NotationMenu*>();
    const auto action = [&menu](const char* name) {
        return menu.findChild<QAction*>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(action("AxisStrip")->isChecked());
    ASSERT_FALSE(menu.SideViewAction->isChecked());

    action("AxisLine")->trigger();
    menu.SideViewAction->trigger();
    // The point dialog is replaced: it checks that no marks exist yet and returns one mark at r =
    // -3, s = 4.
    menu.AskPoints = [](const std::vector<MarkedPoint>& present) {
        EXPECT_TRUE(present.empty());
        return std::optional(std::vector<MarkedPoint>{{"-3", "4"}});
    };
    menu.PointsAction->trigger();
    EXPECT_EQ(CurrentScene().Drawing.Axis, AxisKind::Line);
    EXPECT_TRUE(CurrentScene().Drawing.SideView);
    ASSERT_EQ(CurrentScene().Marked.size(), 1u);
    EXPECT_TRUE(View.windowTitle().contains(QLatin1Char('*')));

    // A click on the surface marks the point under it: the mark A at
    // (-3, 4) lies at the picture's centre of its circle (Notation.h).
    const Notation notation = NotationOf(CurrentScene());
    ASSERT_FALSE(notation.Circles.empty());
    // The midpoint of the first spots of circles 0 and 6.
    const PixelSpot a{(notation.Circles[0].Spot[0].X + notation.Circles[6].Spot[0].X) / 2,
                      (notation.Circles[0].Spot[0].Y + notation.Circles[6].Spot[0].Y) / 2};
    // The rounded pixel must add a second mark near (-3, 4), within 0.2 in r and 0.4 in s.
    menu.MarkAt(QPoint(static_cast<int>(std::lround(a.X)), static_cast<int>(std::lround(a.Y))));
    const std::vector<MarkedPoint>& marks = Bench.Setup().View.Marks;
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(std::stod(marks[1].R), -3, 0.2);
    EXPECT_NEAR(std::stod(marks[1].S), 4, 0.4);
    menu.MarkAt(QPoint(2, 2));
    EXPECT_EQ(Bench.Setup().View.Marks.size(), 2u) << "no surface in the corner";

    // Four steps: axis, side view, the dialog's mark, the clicked mark.
    for (int step = 0; step < 4; ++step)
        Bench.Undo();
    EXPECT_EQ(CurrentScene().Drawing, DrawingStyle{});
    EXPECT_TRUE(action("AxisStrip")->isChecked());
    EXPECT_FALSE(menu.SideViewAction->isChecked());
}

// A Monge sheet needs neither the view angles, the eye's distance nor the
// window: those fields are disabled with a tooltip that says why, and the
// title says what the picture was drawn as.
TEST_F(SetupCommandsTest, AMongeSheetDisablesWhatItDoesNotUseAndTheTitleSaysSo)
{
    // Fields a Monge sheet does not use; the angles' spin edits are checked separately.
    const char* unused[] = {"EyeDistance", "X1", "X2", "Y1"};
    DrawingMenu& menu = *View.findChild<DrawingMenu*>();
    ASSERT_TRUE(Angle("Alpha")->isEnabled());
    EXPECT_EQ(View.windowTitle(), Caption + QStringLiteral("[*]"));
    menu.findChild<QAction*>(QStringLiteral("ProjectionMonge"))->trigger();
    menu.findChild<QAction*>(QStringLiteral("StyleLines"))->trigger();
    for (const char* name : unused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Field(name)->isEnabled());
        EXPECT_TRUE(Field(name)->toolTip().contains(QStringLiteral("Monge sheet")));
    }
    EXPECT_FALSE(Angle("Alpha")->isEnabled());
    EXPECT_FALSE(Angle("Beta")->isEnabled());
    EXPECT_TRUE(Field("LightAlpha")->isEnabled()) << "the light still shades the views";
    EXPECT_TRUE(Field("FormulaX")->isEnabled());
    EXPECT_EQ(View.windowTitle(), QStringLiteral("Param Plane - Monge Sheet - Line Drawing[*]"));

    // A pass gives the fields back as they were before it.
    Bench.Draw();
    EXPECT_FALSE(Field("X1")->isEnabled());
    menu.findChild<QAction*>(QStringLiteral("ProjectionParallel"))->trigger();
    for (const char* name : unused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Field(name)->isEnabled());
        EXPECT_TRUE(Field(name)->toolTip().isEmpty());
    }
    EXPECT_TRUE(Angle("Alpha")->isEnabled());
    // Y2 stays disabled after the switch.
    EXPECT_FALSE(Field("Y2")->isEnabled()) << "never typed";
    EXPECT_EQ(View.windowTitle(),
              QStringLiteral("Param Plane - Parallel Projection - Line Drawing[*]"));
}

}  // namespace

/*
 * Tests that the program speaks the language chosen at start. This covers the panel's captions,
 * buttons, preset names and window title, message boxes and formula tooltips, in Czech and in
 * English. It also checks that captions fit their labels, that presets keep their formulas
 * whatever name is shown, that setup files open and save the same in both languages, and the order
 * in which the start language is picked. The fixture installs a language on the application, then
 * builds a fresh Program in it.
 */
#include "Language.h"
#include "ControlPanel.h"
#include "PanelLayout.h"
#include "PlatformActions.h"
#include "Presets.h"
#include "Program.h"
#include "SetupCommands.h"
#include "SpinEdit.h"
#include "Workbench.h"

#include "QtTestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The program started in one language; the texts of the sources come back
// after the test, for the tests that run after it.
class LanguageTest : public ::testing::Test {
protected:
    ~LanguageTest() override
    {
        // The program is destroyed before the language is dropped from the application.
        Run.reset();
        DropLanguage(*qApp);
    }

    Program& Start(Language language)
    {
        // The previous program goes before the language changes. Only one Program lives at a time,
        // and the new one is built in the new language.
        Run.reset();
        EXPECT_TRUE(UseLanguage(*qApp, language));
        Run = std::make_unique<Program>();
        // Setup messages are ignored, so no box waits for an answer during a test.
        Run->Setups().ShowMessage = [](const QString&, const QString&) {};
        // Waiting until the panel is shown lets the labels take their laid-out widths, which the
        // caption test compares against.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Run->Panel()));
        return *Run;
    }

    // A control of the running program's panel by its name.
    template <class Control>
    Control* Find(const char* name) const
    {
        // findChild searches all descendants by object name and returns null when none matches.
        return Run->Panel().findChild<Control*>(QString::fromLatin1(name));
    }
    QComboBox* PresetList() const { return Find<QComboBox>("PresetList"); }
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }

    QString Caption(const char* name) const
    {
        const auto* label = Find<QLabel>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<Program> Run;
};

struct ShownPanel {
    Language Chosen;
    const char* Perspective;
    const char* Alpha;
    const char* EyeDistance;
    const char* Preset;
    const char* Limits;
    const char* Exit;
    const char* FirstPreset;
    const char* PanelTitle;
};

TEST_F(LanguageTest, ThePanelSpeaksOneLanguageAndEveryCaptionFitsItsPlace)
{
    const ShownPanel languages[] = {
        {Language::Czech, "Perspektiva", "Vodorovný úhel", "Distance", "Typ", "Meze parametrů",
         "Konec", "pravoúhlá uzavřená", "Ovládací panel"},
        {Language::English, "Perspective", "Horizontal angle", "Eye distance", "Type",
         "Parameter limits", "Exit", "right closed helicoid", "Control Panel"},
    };
    for (const ShownPanel& expected : languages) {
        SCOPED_TRACE(LanguageCode(expected.Chosen).toStdString());
        const ControlPanel& panel = Start(expected.Chosen).Panel();
        EXPECT_EQ(Caption("PerspectiveCaption"), QString::fromUtf8(expected.Perspective));
        EXPECT_EQ(Caption("AlphaCaption"), QString::fromUtf8(expected.Alpha));
        EXPECT_EQ(Caption("EyeDistanceCaption"), QString::fromUtf8(expected.EyeDistance));
        EXPECT_EQ(Caption("PresetCaption"), QString::fromUtf8(expected.Preset));
        EXPECT_EQ(Caption("LimitsCaption"), QString::fromUtf8(expected.Limits));
        EXPECT_EQ(Find<QPushButton>("ExitButton")->text(), QString::fromUtf8(expected.Exit));
        EXPECT_EQ(PresetList()->currentText(), QString::fromUtf8(expected.FirstPreset));
        EXPECT_EQ(PresetList()->itemText(0), QString::fromUtf8(expected.FirstPreset));
        EXPECT_EQ(panel.windowTitle(), QString::fromUtf8(expected.PanelTitle));
        // Every caption's ink inside its place.
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            // Only labels whose object name ends in "Caption" are checked.
            if (!label->objectName().endsWith(QLatin1String("Caption")))
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            // The width CaptionInk measures for the text in the label's font must not exceed the
            // label's width.
            EXPECT_LE(CaptionInk(QFontMetrics(label->font()), label->text()), label->width());
        }
    }
}

TEST_F(LanguageTest, ChoosingAPresetByItsShownNameFillsTheSameFormulas)
{
    for (const Language language : {Language::Czech, Language::English}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Program& program = Start(language);
        // The same index in both languages must give the same formulas and Presets[4]. The preset
        // follows its position, not its shown text.
        PresetList()->setCurrentIndex(4);  // the cylindrical helicoid
        EXPECT_EQ(Text("FormulaX"), QStringLiteral("3*sin(r)"));
        EXPECT_EQ(Text("FormulaZ"), QStringLiteral("r+0.8*s-2"));
        EXPECT_EQ(program.Bench().Setup().ChosenPreset, &Presets[4]);
    }
}

// A fault's message box, and the buttons of Qt's own message boxes, in the
// language chosen.
TEST_F(LanguageTest, AMessageBoxSpeaksTheLanguage)
{
    struct Row {
        Language Chosen;
        const char* Fault;
        const char* Discard;
    };
    const Row rows[] = {
        {Language::Czech, "Dělení nulou v pohyblivé řádové čárce", "Zahodit"},
        {Language::English, "Floating point division by zero", "Discard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(LanguageCode(row.Chosen).toStdString());
        Program& program = Start(row.Chosen);
        // Puts back the platform's own fault report, with the panel as its parent, so the box it
        // shows can be read.
        program.Platform.ShowFault = DefaultPlatformActions(&program.Panel()).ShowFault;
        QString shown;
        // The zero-time timer runs once the box's event loop is going. It reads the text and
        // accepts the box, so Draw can return.
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        Find<QLineEdit>("X2")->setText(Text("X1"));  // x1 = x2: the window divides by zero
        program.Bench().Draw();
        EXPECT_EQ(shown, QString::fromUtf8(row.Fault));

        QMessageBox question(QMessageBox::Question, QString(), QString(),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Choosing the language must also cover Qt's own texts, such as the standard Discard
        // button.
        EXPECT_EQ(question.button(QMessageBox::Discard)->text(), QString::fromUtf8(row.Discard));
    }
}

// The formula's tooltip: the evaluator's message translated, the count of
// points grouped as the language writes numbers.
TEST_F(LanguageTest, AFormulaMessageIsTranslatedWhereItIsShown)
{
    struct Row {
        Language Chosen;
        const char* Tooltip;
    };
    const Row rows[] = {
        {Language::Czech, "Dělení nulou: 162 z 6\u00A0804 bodů"},
        {Language::English, "Division by zero: 162 of 6,804 points"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(LanguageCode(row.Chosen).toStdString());
        Program& program = Start(row.Chosen);
        Find<QLineEdit>("FormulaY")->setText(QStringLiteral("1/s"));
        program.Bench().Draw();
        EXPECT_EQ(Find<QLineEdit>("FormulaY")->toolTip(), QString::fromUtf8(row.Tooltip));
    }
}

// A setup keeps the preset by its key: saved in Czech it opens in English
// with the same preset and texts, and saved again it is the same file. A
// file that names the preset in Czech, as older files do, opens too.
TEST_F(LanguageTest, ASetupSavedInOneLanguageOpensInTheOther)
{
    const QTemporaryDir folder;
    const QString czechFile = folder.filePath(QStringLiteral("czech.helicoid"));
    const QString englishFile = folder.filePath(QStringLiteral("english.helicoid"));

    Program& czech = Start(Language::Czech);
    PresetList()->setCurrentIndex(5);  // the axial cyclic helicoid
    Find<SpinEdit>("Beta")->SetValue(40);
    const PictureSetup saved = czech.Bench().Setup();
    czech.Setups().AskSaveFileName = [&](const QString&) { return czechFile; };
    // SaveAs asks for a file name through AskSaveFileName, which here returns the temporary path.
    ASSERT_TRUE(czech.Setups().SaveAs());

    Program& english = Start(Language::English);
    // Opening in English must turn the stored key back into the same preset, and the panel shows
    // its English name.
    ASSERT_TRUE(english.Setups().OpenFile(czechFile));
    EXPECT_EQ(PresetList()->currentText(), QStringLiteral("axial cyclic helicoid"));
    const PictureSetup opened = english.Bench().Setup();
    EXPECT_EQ(opened.ChosenPreset, saved.ChosenPreset);
    EXPECT_EQ(opened.Panel.FormulaX, saved.Panel.FormulaX);
    EXPECT_EQ(opened.Panel.Beta, "40");
    english.Setups().AskSaveFileName = [&](const QString&) { return englishFile; };
    ASSERT_TRUE(english.Setups().SaveAs());

    QFile first(czechFile), second(englishFile);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    // The identical bytes show the file depends on no language, and the preset is stored by its
    // key.
    EXPECT_EQ(bytes, second.readAll());
    EXPECT_TRUE(bytes.contains("preset = cyclic-axial"));

    QByteArray older = bytes;
    // The key is replaced by the Czech shown name, as older files store it.
    older.replace("preset = cyclic-axial", "preset = cyklická osová");
    const QString olderFile = folder.filePath(QStringLiteral("older.helicoid"));
    QFile file(olderFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(older);
    file.close();
    Program& again = Start(Language::English);
    ASSERT_TRUE(again.Setups().OpenFile(olderFile));
    EXPECT_EQ(PresetList()->currentText(), QStringLiteral("axial cyclic helicoid"));
}

TEST(LanguageChoice, CommandLineThenRememberedThenTheSystemLocale)
{
    // A separate settings scope, cleared first and last, so nothing is remembered at the start and
    // nothing is left behind.
    QSettings settings(QStringLiteral("helicoid"), QStringLiteral("language-test"));
    settings.clear();
    const QLocale czechSystem(QLocale::Czech, QLocale::CzechRepublic);
    const QLocale germanSystem(QLocale::German, QLocale::Germany);
    // With no command-line choice and nothing remembered, a Czech system locale gives Czech and a
    // German one gives English.
    EXPECT_EQ(StartLanguage(std::nullopt, settings, czechSystem), Language::Czech);
    EXPECT_EQ(StartLanguage(std::nullopt, settings, germanSystem), Language::English);
    RememberLanguage(settings, Language::Czech);
    // A remembered language outranks the system locale, and a command-line choice outranks both.
    EXPECT_EQ(StartLanguage(std::nullopt, settings, germanSystem), Language::Czech);
    EXPECT_EQ(StartLanguage(Language::English, settings, czechSystem), Language::English);
    settings.clear();
}

}  // namespace

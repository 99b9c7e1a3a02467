#include "WarningTexts.h"

#include "FieldWarnings.h"
#include "FormulaWarnings.h"
#include "Language.h"

#include "QtTestApplication.h"

#include <QStringList>

#include <optional>
#include <string>

namespace {

// The panel's words for a formula: its reading line and its warnings, in
// the language chosen, each line starting with a capital (a Czech one
// included) and a span of positions set with an en dash.
class WarningTextsTest : public ::testing::Test {
protected:
    ~WarningTextsTest() override { DropLanguage(*qApp); }

    static QStringList Lines(const std::string& formula)
    {
        const FormulaExplanation explanation = ExplainFormula(formula);
        QStringList lines{
            WarningTexts::Reading(explanation.Reading, static_cast<int>(formula.size()))};
        for (const FormulaWarning& warning : explanation.Warnings)
            lines << WarningTexts::Formula(warning);
        return lines;
    }
};

TEST_F(WarningTextsTest, AFormulaIsWordedInTheLanguageChosen)
{
    const struct {
        std::optional<Language> Chosen;  // none: the texts before a language is chosen
        std::string Formula;
        QStringList Shown;
    } cases[] = {
        {std::nullopt,
         "s*r",
         {QStringLiteral("Cannot be read: malformed at position 3"),
          QStringLiteral("The formula cannot be read past position 3: every point gets 1e20"),
          QStringLiteral("'s*r' at positions 1\u20133 is read as the name sqr: names are known "
                         "by the places of their letters")}},
        {Language::English,
         "r\xC4\x9B",
         {QStringLiteral("Refused: the character at position 2 is not ASCII"),
          QStringLiteral("The character at position 2 is not ASCII: the formula is refused")}},
        {Language::Czech,
         "s*r",
         {QStringLiteral("Nelze přečíst: chybný zápis na pozici 3"),
          QStringLiteral("Vzorec nelze přečíst za pozici 3: každý bod dostane 1e20"),
          QStringLiteral("'s*r' na pozicích 1\u20133 se čte jako název sqr: názvy se poznávají "
                         "podle poloh svých písmen")}},
        {Language::Czech,
         std::string(400, '9'),
         {QStringLiteral("Chyba už při čtení: Přetečení v pohyblivé řádové čárce"),
          QStringLiteral("Číslo je příliš velké, než aby se dalo přečíst: každý bod skončí "
                         "chybou")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chosen ? LanguageCode(*c.Chosen).toStdString() : std::string("none"));
        if (c.Chosen)
            ASSERT_TRUE(UseLanguage(*qApp, *c.Chosen));
        else
            DropLanguage(*qApp);
        EXPECT_EQ(Lines(c.Formula), c.Shown) << c.Formula.substr(0, 10);
    }
}

// What a formula or a numeric field holds may come from a setup file, with
// any byte: the window shows it as the command line does, control
// characters escaped.
TEST_F(WarningTextsTest, TextsFromOutsideAreShownSafely)
{
    ASSERT_TRUE(UseLanguage(*qApp, Language::English));
    const QStringList lines = Lines("s+\x1b]0;x\x07");
    EXPECT_TRUE(lines.contains(QStringLiteral("'\\x1b' at position 3 is no part of a formula")))
        << lines.join(QLatin1Char('\n')).toStdString();
    const std::optional<FieldWarning> field =
        NumberFieldWarning(&PanelTexts::R1, std::string("1\r\0", 3));
    ASSERT_TRUE(field);
    EXPECT_EQ(WarningTexts::Field(*field), QStringLiteral("'1\\x0d\\x00' is not a number; read as 1"));
    for (const QString& line : lines + QStringList{WarningTexts::Field(*field)})
        for (const QChar c : line)
            EXPECT_GE(c.unicode(), 0x20) << line.toStdString();
    EXPECT_EQ(WarningTexts::More(980), QStringLiteral("And 980 more"));
}

}  // namespace

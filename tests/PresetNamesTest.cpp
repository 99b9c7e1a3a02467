#include "PresetNames.h"

#include "Language.h"

#include "QtTestApplication.h"

#include <QApplication>

#include <optional>

namespace {

// The texts of the sources come back after each test, for the tests that
// run after it.
class PresetNamesTest : public ::testing::Test {
protected:
    ~PresetNamesTest() override { DropLanguage(*qApp); }
};

struct LanguageCase {
    std::optional<Language> Chosen;  // nothing: no language installed
    const char* FirstName;           // the right closed helicoid's shown name
    const char* OtherName;           // its name in the language not shown
    const char* Reason;
};

TEST_F(PresetNamesTest, ShownNamesFollowTheInterfaceLanguage)
{
    const LanguageCase cases[] = {
        {std::nullopt, "pravoúhlá uzavřená", "right closed helicoid",
         "without a language, the names the sources write"},
        {Language::Czech, "pravoúhlá uzavřená", "right closed helicoid", "Czech"},
        {Language::English, "right closed helicoid", "pravoúhlá uzavřená", "English"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        if (c.Chosen)
            UseLanguage(*qApp, *c.Chosen);
        else
            DropLanguage(*qApp);
        EXPECT_EQ(PresetShownName(Presets.front()), QString::fromUtf8(c.FirstName));
        EXPECT_EQ(FindShownPreset(QString::fromUtf8(c.OtherName)), nullptr)
            << "only the shown language's names are found";
        for (const Preset& preset : Presets)
            EXPECT_EQ(FindShownPreset(PresetShownName(preset)), &preset)
                << "each shown name is its preset's alone";
    }
}

}  // namespace

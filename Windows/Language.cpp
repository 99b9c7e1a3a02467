/*
 * Picks, installs and remembers the interface language. Czech maps to "cs" and English to "en",
 * kept in settings under the "language" key. UseLanguage first removes the translators it
 * installed before, which it finds by object name. It then adds Qt's Czech translation when
 * needed, sets the default locale, records the code as an application property and loads the
 * program's translation from the first folder that has it. CurrentLanguage reads that property
 * back.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QVariant>

namespace {

// The settings key whose value is the language code.
const QString LanguageKey = QStringLiteral("language");
// Marks the translators UseLanguage installed, so that the next call finds
// and replaces them, and the application the language it chose.
const QString TranslatorName = QStringLiteral("HelicoidTranslator");
// An application property holding the code UseLanguage set. It is empty after DropLanguage, so
// CurrentLanguage then returns nullopt.
const char* const LanguageProperty = "helicoidLanguage";

// Where the program's .qm files are looked for: beside an installed
// program (PREFIX/bin → PREFIX/share/helicoid/translations), then the
// build tree's, for a program or a test run where it was built.
QStringList TranslationFolders()
{
    // The second folder is a path string the build defines as HELICOID_BUILD_TRANSLATIONS.
    return {QCoreApplication::applicationDirPath() +
                QStringLiteral("/../share/helicoid/translations"),
            QStringLiteral(HELICOID_BUILD_TRANSLATIONS)};
}

bool Install(QCoreApplication& application, const QString& name, const QStringList& folders)
{
    // The translator is parented to the application, so DropLanguage can find it by name. It is
    // deleted when no folder holds the file.
    auto* translator = new QTranslator(&application);
    translator->setObjectName(TranslatorName);
    for (const QString& folder : folders) {
        // The folders are tried in order, and the first successful load wins.
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace

QString LanguageCode(Language language)
{
    // Every language other than Czech maps to "en".
    return language == Language::Czech ? QStringLiteral("cs") : QStringLiteral("en");
}

std::optional<Language> LanguageOfCode(const QString& code)
{
    // The match is exact and case-sensitive, so "CS" or "cs_CZ" give nullopt.
    if (code == QLatin1String("cs"))
        return Language::Czech;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language LanguageOfLocale(const QLocale& locale)
{
    // Only the language is compared, so Czech in any country counts.
    return locale.language() == QLocale::Czech ? Language::Czech : Language::English;
}

std::optional<Language> RememberedLanguage(const QSettings& settings)
{
    // A missing key gives an empty string, which gives nullopt.
    return LanguageOfCode(settings.value(LanguageKey).toString());
}

void RememberLanguage(QSettings& settings, Language language)
{
    settings.setValue(LanguageKey, LanguageCode(language));
}

Language StartLanguage(std::optional<Language> commandLine, const QSettings& settings,
                       const QLocale& system)
{
    if (commandLine)
        return *commandLine;
    // For example, with no --lang, "en" remembered and a Czech system, the result is English.
    return RememberedLanguage(settings).value_or(LanguageOfLocale(system));
}

void DropLanguage(QCoreApplication& application)
{
    // Only translators with this object name are removed; any installed elsewhere stay.
    for (QTranslator* old : application.findChildren<QTranslator*>(TranslatorName)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    QLocale::setDefault(QLocale::system());
    // An empty QVariant clears the property.
    application.setProperty(LanguageProperty, QVariant());
}

bool UseLanguage(QCoreApplication& application, Language language)
{
    DropLanguage(application);
    const QString code = LanguageCode(language);
    // Qt's dialogs speak English by themselves; only Czech needs Qt's own
    // translation.
    if (language == Language::Czech)
        Install(application, QStringLiteral("qtbase_cs"),
                {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    QLocale::setDefault(language == Language::Czech
                            ? QLocale(QLocale::Czech, QLocale::CzechRepublic)
                            : QLocale(QLocale::English, QLocale::UnitedStates));
    // The property is set before the program's translation loads, so CurrentLanguage reports the
    // language even when that load fails.
    application.setProperty(LanguageProperty, code);
    // The return value tells only whether the program's own translation loaded; the result for
    // Qt's translation is not counted.
    return Install(application, QStringLiteral("helicoid_") + code, TranslationFolders());
}

std::optional<Language> CurrentLanguage(const QCoreApplication& application)
{
    return LanguageOfCode(application.property(LanguageProperty).toString());
}

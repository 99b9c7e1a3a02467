#pragma once

#include <QString>

#include <optional>

class QCoreApplication;
class QLocale;
class QSettings;

// The language of the whole interface: one at a time, Czech or English.
// It is chosen once, at start-up: by --lang, else by the choice remembered
// from View → Language, else by the system's locale.
enum class Language { Czech, English };

// "cs" or "en".
QString LanguageCode(Language language);
// The language of a code ("cs", "en"), or nullopt.
std::optional<Language> LanguageOfCode(const QString& code);
// Czech for a Czech locale (cs_*), English for any other.
Language LanguageOfLocale(const QLocale& locale);

// The language remembered from View → Language, if any.
std::optional<Language> RememberedLanguage(const QSettings& settings);
void RememberLanguage(QSettings& settings, Language language);

// The language of this run: the command line's, else the remembered one,
// else the system locale's.
Language StartLanguage(std::optional<Language> commandLine, const QSettings& settings,
                       const QLocale& system);

// Makes Language the interface's language: the program's translation, Qt's
// own (its dialogs and message-box buttons) and the locale numbers written
// for people follow. Replaces a language installed before. False when the
// program's translation was not found (the texts then stay as written in
// the sources).
bool UseLanguage(QCoreApplication& application, Language language);

// Takes the language UseLanguage installed out again: the texts as written
// in the sources, the system's locale.
void DropLanguage(QCoreApplication& application);

// The language UseLanguage installed last; nullopt before.
std::optional<Language> CurrentLanguage(const QCoreApplication& application);

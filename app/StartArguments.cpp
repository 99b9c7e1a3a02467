/*
 * Walks the arguments once, past the program's name, taking --lang in either form and at most one
 * setup file; at the first argument that cannot be used it returns at once with UsageError set.
 */
#include "StartArguments.h"

StartRequest ReadStartArguments(const QStringList& arguments)
{
    StartRequest request;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (options && argument == QStringLiteral("--")) {
            options = false;
            continue;
        }
        if (options && (argument == QStringLiteral("--lang") ||
                        argument.startsWith(QStringLiteral("--lang=")))) {
            const bool separate = argument == QStringLiteral("--lang");
            // In the separate form the code is the next argument, consumed by ++i, and a trailing
            // "--lang" gives an empty code; mid(7) drops the seven characters of "--lang=".
            const QString code = separate ? (i + 1 < arguments.size() ? arguments[++i] : QString())
                                          : argument.mid(7);
            request.ChosenLanguage = LanguageOfCode(code);
            if (!request.ChosenLanguage) {
                request.UsageError = QStringLiteral("--lang takes cs or en, not '%1'").arg(code);
                return request;
            }
            continue;
        }
        // After "--" even "-x" is taken as a file, and a lone "-" is a file either way.
        if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            continue;
        // One panel holds one setup.
        if (!request.SetupFile.isEmpty()) {
            request.UsageError =
                QStringLiteral("only one setup file can be opened, not '%1' too").arg(argument);
            return request;
        }
        request.SetupFile = argument;
    }
    return request;
}

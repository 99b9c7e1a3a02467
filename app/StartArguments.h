#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the windows, from the arguments Qt left
// (the program's name first): the setup file to open, empty for none, the
// language --lang cs|en asks for, or why the arguments cannot be used.
// Other options are Qt's or answered before (--help, --version) and are
// passed over; "--" ends them.
struct StartRequest {
    QString SetupFile;
    std::optional<Language> ChosenLanguage;
    QString UsageError;
};
StartRequest ReadStartArguments(const QStringList& arguments);

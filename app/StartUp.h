#pragma once

#include "ControlPanel.h"
#include "Evaluator.h"
#include "Language.h"

#include <QString>
#include <QStringList>

#include <memory>

// The forms of one run, created in start-up order: the control panel, whose
// creation creates the view window, then the evaluator's form. They live
// until the program ends. The application object must exist first.
class HelicoidForms {
public:
    HelicoidForms();

    std::unique_ptr<ControlPanel> Control_Panel;
    std::unique_ptr<Evaluator> FormulaEvaluator;
};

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

#pragma once

#include "Evaluator.h"
#include "ControlPanel.h"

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

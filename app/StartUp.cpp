#include "StartUp.h"

HelicoidForms::HelicoidForms()
{
    // The view window's creation completes inside the panel's, so the view
    // window is the main window: only closing it ends the event loop.
    Control_Panel = std::make_unique<ControlPanel>();
    Control_Panel->show();
    // The evaluator's form is never shown.
    FormulaEvaluator = std::make_unique<Evaluator>();
    Control_Panel->SetEvaluator(*FormulaEvaluator);
}

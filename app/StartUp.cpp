#include "StartUp.h"

THelicoidForms::THelicoidForms()
{
    // The view window's creation completes inside the panel's, so the view
    // window is the main window: only closing it ends the event loop.
    Control_Panel = std::make_unique<TControl_Panel>();
    Control_Panel->show();
    // The evaluator's form is never shown.
    CalculForm = std::make_unique<TCalculForm>();
    Control_Panel->SetCalculForm(*CalculForm);
}

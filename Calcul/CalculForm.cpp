/*
 * Evaluate ignores the formula and always yields zero with no error text.
 */
#include "CalculForm.h"

void TCalculForm::Evaluate(const std::string&, double& Value, std::string& ErrorText) const
{
    Value = 0;
    ErrorText.clear();
}

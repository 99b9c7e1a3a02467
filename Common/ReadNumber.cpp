#include "ReadNumber.h"

double ReadNumber(const std::string&)
{
    return 0;
}

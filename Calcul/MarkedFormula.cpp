#include "MarkedFormula.h"

// Prepares a formula's text in the form that every reader of it reduces, stopping at the first
// stage that fails and recording in Start which stage it was.
MarkedFormula MarkFormula(const std::string& formula, SourceSpans spans)
{
    MarkedFormula marked;
    // A refused formula returns with Coded and Marked both empty.
    if (ForbiddenCharIndex(formula) != std::string::npos) {
        marked.Start = ProgramStart::ForbiddenChar;
        return marked;
    }
    const std::string wrapped = "(" + formula + ")";
    marked.Coded = spans == SourceSpans::Kept ? CodeFunctions(wrapped, marked.CodedSpans)
                                              : CodeFunctions(wrapped);
    try {
        marked.Marked = MarkOperands(marked.Coded, marked.Operands);
    } catch (const FloatFault& fault) {
        marked.Start = ProgramStart::NumberFault;
        marked.Fault = fault.kind();
    }
    return marked;
}

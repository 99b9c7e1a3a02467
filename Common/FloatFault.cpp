/*
 * Gives a FloatFault its English text by way of its message kind, so the exception and the message
 * table name each fault the same way.
 */
#include "FloatFault.h"

#include "MessageTable.h"

const char* FloatFault::what() const noexcept
{
    return MessageText(FaultMessage(kind_), MessageLanguage::English);
}

MessageKind FaultMessage(FloatFault::Kind kind)
{
    switch (kind) {
    case FloatFault::Kind::DivisionByZero: return MessageKind::FaultDivisionByZero;
    case FloatFault::Kind::Overflow: return MessageKind::FaultOverflow;
    case FloatFault::Kind::InvalidOperation: break;
    }
    return MessageKind::FaultInvalidOperation;
}

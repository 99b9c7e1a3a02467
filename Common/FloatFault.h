#pragma once

#include "MessageKind.h"

#include <exception>

// The one floating-point fault of the program. It ends the running
// computation where the faulting operation happened; whatever was stored
// before stays stored. The window layer catches it at the event-handler
// boundary and shows its message in a message box; the CLI prints it.
class FloatFault : public std::exception {
public:
    enum class Kind { DivisionByZero, Overflow, InvalidOperation };

    explicit FloatFault(Kind kind) noexcept : kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

    // The fault's message in English: "Floating point division by zero",
    // "Floating point overflow" or "Invalid floating point operation".
    const char* what() const noexcept override;

private:
    Kind kind_;
};

// The message that names a fault of Kind.
MessageKind FaultMessage(FloatFault::Kind kind);

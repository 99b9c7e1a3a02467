#pragma once

// The value a failed evaluation yields with its message, exactly 10^20.
inline constexpr double FailureValue = 1e20;

// The texts that Evaluate puts into ErrorText. The first seven report a
// failed domain test; the last two refuse a formula the evaluator cannot
// read at all.
inline constexpr const char* LogarithmMessage = "Záporný argument logaritmu";
inline constexpr const char* TangentMessage = "Nedefinovaný tangens";
inline constexpr const char* SquareRootMessage = "Záporný argument odmocniny";
inline constexpr const char* ArcSinMessage = "Nepřípustný argument arcsin";
inline constexpr const char* ArcCosMessage = "Nepřípustný argument arccos";
inline constexpr const char* FactorialMessage = "Nepřípustný argument faktoriálu";
inline constexpr const char* DivisionMessage = "Děleni nulou";

// Parentheses that do not pair up, or a group too short for its operators.
inline constexpr const char* MalformedMessage = "Chybný zápis vzorce";
// A byte above 127, which could be mistaken for a function code.
inline constexpr const char* ForbiddenCharMessage = "Nepřípustný znak ve vzorci";

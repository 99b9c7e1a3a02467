#pragma once

// The processor's fused multiply-add, for the code that checks a rounding
// with it (WholePower.cpp). Such code is compiled for it with
// [[HELICOID_FMA_TARGET]] and runs only where HasFusedMultiplyAdd() says so.
//
// On x86 the instruction set is chosen as the program runs (FMA3 came with
// the processors of 2013). WebAssembly has no fused multiply-add: there the
// attribute is empty, the answer is always no, and the code that would use
// it is never run.
#if defined(__x86_64__) || defined(__i386__)
#define HELICOID_FMA_TARGET gnu::target("fma")
#else
#define HELICOID_FMA_TARGET
#endif

inline bool HasFusedMultiplyAdd()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

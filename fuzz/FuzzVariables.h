#pragma once

// Values of the evaluator's variables R and S chosen by fuzzer bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <iterator>

// One byte picks an edge value, a value where the grids usually lie, or a
// double of any magnitude read from further bytes.
inline double ChooseVariable(FuzzedDataProvider& data)
{
    static constexpr double Edges[] = {
        0,
        -0.0,
        1,
        -1,
        0.5,
        2,
        7,
        -7,
        6.28,
        3.141592653589793,
        10,
        12,
        170,
        171,
        1e-20,  // the value of an empty slot
        1e20,   // the value of a failed evaluation
        5e-324,
        1e-300,
        1e300,
        -1e300,
        2147483647.0,
        2147483648.0,
        -2147483649.0,
    };
    const std::uint8_t choice = data.ConsumeIntegral<std::uint8_t>();
    if (choice < std::size(Edges))
        return Edges[choice];
    if (choice < 160)
        return data.ConsumeFloatingPointInRange(-10.0, 10.0);
    return data.ConsumeFloatingPoint<double>();
}

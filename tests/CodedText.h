#pragma once

#include <cstddef>
#include <string>

// Writes a coded working text readably in tests: "{200}" stands for the
// byte 200, every other character for itself.
inline std::string Coded(const std::string& readable)
{
    std::string text;
    for (std::size_t i = 0; i < readable.size(); ++i) {
        if (readable[i] == '{') {
            const std::size_t end = readable.find('}', i);
            text.push_back(static_cast<char>(std::stoi(readable.substr(i + 1, end - i - 1))));
            i = end;
        } else {
            text.push_back(readable[i]);
        }
    }
    return text;
}

#pragma once

// For tests that run other programs (helicoid-cli, rsvg-convert, pdftoppm,
// pdftotext) and read what they print or write.

#include "PngDecode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void StoreBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// What command prints on its standard output.
inline std::string ProgramOutput(const std::string& command)
{
    std::string text;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    return text;
}

// Runs command, which writes the PNG png, and reads that picture back;
// an empty picture (and a failed expectation) when either fails.
inline Picture Rasterised(const std::string& command, const std::filesystem::path& png)
{
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::optional<Picture> picture = DecodePng(FileBytes(png));
    EXPECT_TRUE(picture.has_value()) << command;
    return picture.value_or(Picture());
}

#pragma once

#include <QString>

#include <string_view>

// The core's texts are UTF-8; the panel shows them as QStrings.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

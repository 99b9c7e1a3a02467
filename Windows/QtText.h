#pragma once

#include <QString>

#include <string_view>

// The core's texts are UTF-8; the panel shows them as QStrings.
inline QString Utf8(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

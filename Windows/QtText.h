#pragma once

#include <QString>

#include <string>
#include <string_view>

// The core's texts are UTF-8; the panel shows them as QStrings.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A QString as the core's 8-bit text: UTF-8, so characters beyond ASCII
// become several bytes, which the evaluator refuses and number reading
// stops at.
inline std::string Utf8Bytes(const QString& text)
{
    return text.toUtf8().toStdString();
}

/*
 * Builds JSON text by appending as calls come: Open and Close bracket containers and keep a stack
 * with one flag per open container telling whether it holds a value yet, Separate uses that flag
 * to put commas between values and afterKey_ to put none between a key and its value, and Quote
 * writes strings with escapes. Begin and End calls must be balanced, and each value inside an
 * object must follow a Key.
 */
#include "JsonWriter.h"

#include "Utf8.h"

#include <cstdio>

JsonWriter& JsonWriter::BeginObject()
{
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    Separate();
    Quote(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text)
{
    Separate();
    Quote(text);
    return *this;
}

JsonWriter& JsonWriter::Number(long long value)
{
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value)
{
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    Separate();
    text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Strings(const std::vector<std::string>& texts)
{
    BeginArray();
    for (const std::string& text : texts)
        String(text);
    return EndArray();
}

// Example, {"a":1,"b": Key a finds its object empty and adds no comma, Number 1 follows a key and
// adds none, and Key b finds the object filled and writes one.
void JsonWriter::Separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back())
            text_ += ',';
        filled_.back() = true;
    }
}

void JsonWriter::Open(char bracket)
{
    Separate();
    text_ += bracket;
    filled_.push_back(false);
}

void JsonWriter::Close(char bracket)
{
    text_ += bracket;
    filled_.pop_back();
}

void JsonWriter::Quote(std::string_view text)
{
    text_ += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        // A byte that starts no valid UTF-8 sequence becomes one U+FFFD, and reading resumes at
        // the next byte.
        if (length == 0) {
            text_ += "\xEF\xBF\xBD";  // U+FFFD
            ++at;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            text_ += '\\';
            text_ += static_cast<char>(byte);
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_.append(text, at, length);
        }
        at += length;
    }
    text_ += '"';
}

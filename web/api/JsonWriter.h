#pragma once

#include <string>
#include <string_view>
#include <vector>

// Builds the text of one JSON value, the form every message to the page
// takes: objects, arrays, strings, whole numbers, booleans and null. Keys
// and values are written in the order they are given; commas are put in.
// A string is written as UTF-8 with the characters JSON requires escaped;
// a byte that begins no well-formed UTF-8 sequence (a setup file may hold
// one) becomes U+FFFD, so that the text is always valid.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The key of the next value in the object being written.
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Number(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    // An array of strings.
    JsonWriter& Strings(const std::vector<std::string>& texts);

    const std::string& Text() const { return text_; }

private:
    // Puts the comma before a value or key that follows another.
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void Quote(std::string_view text);

    std::string text_;
    // For each object or array open, whether it holds anything yet.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

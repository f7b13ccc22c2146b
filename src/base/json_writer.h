// A JSON text written as it goes, with nothing but the standard library: the one JSON text
// writer of the tree (an error of the compiler crossing into JSON, the editor server's large
// answers). Texts are written as UTF-8, each byte that is no part of well-formed UTF-8 as
// U+FFFD (base/utf8.h), control characters escaped; a text with nothing to escape and a
// number are appended at once, since large answers are mostly names and numbers.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zq1c {

class JsonWriter {
public:
    JsonWriter& begin_object() { return open('{'); }
    JsonWriter& end_object() { return close('}'); }
    JsonWriter& begin_array() { return open('['); }
    JsonWriter& end_array() { return close(']'); }
    // The key of the next value, inside an object.
    JsonWriter& key(std::string_view name) {
        before_value();
        write_text(name);
        out_ += ':';
        after_key_ = true;
        return *this;
    }
    // A key written in the program as a literal: a word of the protocol, which needs no
    // escape, written in one piece.
    template <std::size_t N>
    JsonWriter& key(const char (&name)[N]) {
        before_value();
        std::size_t at = out_.size();
        out_.resize(at + N + 2);  // the quotes and the ':' in place of the literal's NUL
        out_[at] = '"';
        std::char_traits<char>::copy(out_.data() + at + 1, name, N - 1);
        out_[at + N] = '"';
        out_[at + N + 1] = ':';
        after_key_ = true;
        return *this;
    }
    JsonWriter& text(std::string_view value) {
        before_value();
        write_text(value);
        after_value_ = true;
        return *this;
    }
    JsonWriter& number(std::int64_t value) {
        before_value();
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, end);
        after_value_ = true;
        return *this;
    }
    JsonWriter& boolean(bool value) { return json_value(value ? "true" : "false"); }
    JsonWriter& null() { return json_value("null"); }
    // A value already written as JSON text (by a JsonWriter), put in as it stands.
    JsonWriter& json_value(std::string_view written) {
        before_value();
        out_.append(written);
        after_value_ = true;
        return *this;
    }

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    // A comma goes between the items of an object or array: in front of a value or key
    // that follows another item at the same depth, never between a key and its value.
    void before_value() {
        if (after_key_) after_key_ = false;
        else if (after_value_ && depth_ > 0) out_ += ',';
    }
    JsonWriter& open(char bracket) {
        before_value();
        out_ += bracket;
        ++depth_;
        after_value_ = false;
        return *this;
    }
    JsonWriter& close(char bracket) {
        out_ += bracket;
        --depth_;
        after_value_ = true;
        return *this;
    }
    // A text with nothing to escape is written at once (and, for a key written as a
    // literal, checked when the program is built); any other goes the long way.
    void write_text(std::string_view value) {
        for (char c : value) {
            auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return write_escaped(value);
        }
        std::size_t at = out_.size();
        out_.resize(at + value.size() + 2);
        out_[at] = '"';
        value.copy(out_.data() + at + 1, value.size());
        out_.back() = '"';
    }
    void write_escaped(std::string_view value);

    std::string out_;
    int depth_ = 0;            // objects and arrays open
    bool after_key_ = false;   // a key was written, its value comes next
    bool after_value_ = false; // an item stands before this point at the current depth
};

}  // namespace zq1c

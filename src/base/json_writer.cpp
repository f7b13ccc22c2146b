// Writing JSON: separators between items, and texts escaped.
#include "base/json_writer.h"

#include "base/utf8.h"

namespace zq1c {

void JsonWriter::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!has_items_.empty()) {
        if (has_items_.back()) out_ += ',';
        has_items_.back() = true;
    }
}

JsonWriter& JsonWriter::begin_object() {
    before_value();
    out_ += '{';
    has_items_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::end_object() {
    has_items_.pop_back();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::begin_array() {
    before_value();
    out_ += '[';
    has_items_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::end_array() {
    has_items_.pop_back();
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    before_value();
    write_text(name);
    out_ += ':';
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::text(std::string_view value) {
    before_value();
    write_text(value);
    return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value) {
    before_value();
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    before_value();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    before_value();
    out_ += "null";
    return *this;
}

void JsonWriter::write_text(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (std::size_t at = 0; at < value.size();) {
        Utf8Char c = utf8_at(value, at);
        if (c.code == '"' || c.code == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(c.code);
        } else if (c.code == '\n') {
            out_ += "\\n";
        } else if (c.code == '\t') {
            out_ += "\\t";
        } else if (c.code < 0x20) {
            out_ += "\\u00";
            out_ += kHex[c.code >> 4];
            out_ += kHex[c.code & 0xF];
        } else if (c.valid) {
            out_.append(value.substr(at, c.length));
        } else {
            append_utf8(out_, kReplacementCharacter);
        }
        at += c.length;
    }
    out_ += '"';
}

}  // namespace zq1c

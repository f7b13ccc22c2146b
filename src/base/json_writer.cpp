// Writing JSON: separators between items, and texts escaped.
#include "base/json_writer.h"

#include "base/utf8.h"

namespace zq1c {

void JsonWriter::write_escaped(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (std::size_t at = 0; at < value.size();) {
        // Steps by whole characters: the position moves on by c.length at the end of the loop.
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
            // Malformed bytes are replaced one at a time, so FF FE becomes two U+FFFD.
            append_utf8(out_, kReplacementCharacter);
        }
        at += c.length;
    }
    out_ += '"';
}

}  // namespace zq1c

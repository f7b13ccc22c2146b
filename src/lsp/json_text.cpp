// JSON text: numbers by to_chars, strings escaped by the JSON library.
#include "lsp/json_text.h"

#include <charconv>

#include "lsp/json_rpc.h"

namespace lsp {
namespace {

bool plain(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

JsonText& JsonText::string(std::string_view text) {
    if (plain(text)) {  // names and most texts: nothing to escape
        out_ += '"';
        out_.append(text);
        out_ += '"';
    } else {
        out_ += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return *this;
}

JsonText& JsonText::number(long value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
}

JsonText& JsonText::key(std::string_view name) {
    string(name);
    out_ += ':';
    return *this;
}

JsonText& JsonText::comma_unless_first(bool& first) {
    if (!first) out_ += ',';
    first = false;
    return *this;
}

}  // namespace lsp

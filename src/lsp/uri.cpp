// file: URIs to paths and back, with percent escapes.
#include "lsp/uri.h"

#include <cctype>

#include "base/char_class.h"

namespace lsp {
namespace {

// Characters that stand for themselves in a URI path.
bool is_unreserved(char c) {
    if (zq1c::is_ascii_letter(c) || zq1c::is_ascii_digit(c)) return true;
    // '%', '?' and '#' must stay out of this list: path_of_uri would decode the first and stop at
    // the other two, so such a path would not come back whole.
    return c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':' || c == '$' ||
           c == '+' || c == ',' || c == ';' || c == '=' || c == '@' || c == '!' || c == '*' ||
           c == '(' || c == ')' || c == '\'';
}

}  // namespace

std::string path_of_uri(std::string_view uri) {
    constexpr std::string_view kScheme = "file://";
    if (uri.size() < kScheme.size()) return {};
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return {};
    std::string_view rest = uri.substr(kScheme.size());
    std::size_t slash = rest.find('/');  // skip an authority such as "localhost"
    if (slash == std::string_view::npos) return {};
    rest.remove_prefix(slash);
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Only a literal '?' or '#' ends the path; an escaped one such as %23 is decoded below and
        // kept.
        if (rest[i] == '?' || rest[i] == '#') break;
        // Both digits must exist and be hex, otherwise the '%' is copied as it stands: "bad%zz"
        // stays "bad%zz".
        if (rest[i] == '%' && i + 2 < rest.size()) {
            int high = zq1c::hex_digit_value(rest[i + 1]);
            int low = zq1c::hex_digit_value(rest[i + 2]);
            if (high >= 0 && low >= 0) {
                path += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        path += rest[i];
    }
    // Windows drive letters: file:///c:/robots gives c:/robots.
    if (path.size() >= 3 && path[0] == '/' && zq1c::is_ascii_letter(path[1]) &&
        path[2] == ':')
        path.erase(0, 1);
    return path;
}

bool is_file_uri(std::string_view uri) { return !path_of_uri(uri).empty(); }

std::string uri_of_path(std::string_view path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    if (path.empty() || path[0] != '/') uri += '/';
    for (char c : path) {
        if (is_unreserved(c)) {
            uri += c;
        } else {
            // Unsigned, so that bytes from 0x80 up give a valid index: 0xC3 splits into 12 and 3,
            // written "%C3".
            auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

}  // namespace lsp

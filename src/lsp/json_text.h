// Writing JSON as text, for the answers too large to build as a tree of values first:
// appends to one string, with strings escaped (and bytes that are no UTF-8 replaced) as
// the rest of the server's output is.
#pragma once

#include <string>
#include <string_view>

namespace lsp {

class JsonText {
public:
    JsonText& raw(std::string_view text) {
        out_.append(text);
        return *this;
    }
    JsonText& string(std::string_view text);
    JsonText& number(long value);
    // "name": in an object; a comma in front unless it is the first member or element.
    JsonText& key(std::string_view name);
    JsonText& comma_unless_first(bool& first);

    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

}  // namespace lsp

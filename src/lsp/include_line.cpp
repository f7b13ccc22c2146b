// Reading the file name of an include line as the preprocessor does.
#include "lsp/include_line.h"

#include "base/char_class.h"
#include "language/comment_rule.h"

using namespace zq1c;

namespace lsp {

bool include_line_name(std::string_view text, std::string& name) {
    std::size_t plus = skip_blanks(text);
    if (plus >= text.size() || text[plus] != '+') return false;
    std::string_view line = code_of_line(text);
    name = line.size() > plus ? std::string(line.substr(plus + 1)) : std::string();
    return true;
}

}  // namespace lsp

// Reading the file name of an include line as the preprocessor does.
#include "lsp/include_line.h"

#include "base/char_class.h"
#include "preproc/comments.h"

using namespace zq1c;

namespace lsp {

bool include_line_name(std::string_view text, std::string& name) {
    std::size_t plus = skip_blanks(text);
    if (plus >= text.size() || text[plus] != '+') return false;
    std::string line(text);
    line.resize(strip_comment(line.data()));
    name = line.size() > plus ? line.substr(plus + 1) : std::string();
    return true;
}

}  // namespace lsp

// Comment removal: the three comment forms and the trailing blanks.
#include "preproc/comments.h"

#include "base/char_class.h"

void strip_comment(std::string& text) {
    if (!text.empty() && text[0] == '%') text.clear();
    std::size_t slashes = text.find("//");
    if (slashes != std::string::npos) text.resize(slashes);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '%' && is_blank(text[i - 1])) {
            text.resize(i - 1);
            break;
        }
    }
    std::size_t end = text.size();
    while (end > 0 && is_blank(text[end - 1])) --end;
    text.resize(end);
}

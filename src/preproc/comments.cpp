// Comment removal: the three comment forms and the trailing blanks.
#include "preproc/comments.h"

#include <cstring>

#include "base/char_class.h"

std::size_t uncommented_length(std::string_view text) {
    if (!text.empty() && text[0] == '%') return 0;
    // The first "//" or blank-'%' ends the text: a '%' behind a "//" is inside the
    // comment already, and a "//" behind a blank-'%' too.
    std::size_t end = text.size();
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '/' && text[i - 1] == '/') {
            end = i - 1;
            break;
        }
        if (c == '%' && is_blank(text[i - 1])) {
            end = i - 1;
            break;
        }
    }
    while (end > 0 && is_blank(text[end - 1])) --end;
    return end;
}

void strip_comment(char* text) {
    text[uncommented_length(std::string_view(text))] = '\0';
}

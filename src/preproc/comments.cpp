// Comment removal: the three comment forms and the trailing blanks.
#include "preproc/comments.h"

#include "base/char_class.h"

std::size_t strip_comment(char* text) {
    std::size_t end = 0;
    if (text[0] != '%' && text[0] != '\0') {
        // The first "//" or blank-'%' ends the text: a '%' behind a "//" is inside the
        // comment already, and a "//" behind a blank-'%' too.
        std::size_t i = 1;
        for (; text[i] != '\0'; ++i) {
            char c = text[i];
            if ((c == '/' && text[i - 1] == '/') || (c == '%' && is_blank(text[i - 1]))) break;
        }
        end = text[i] == '\0' ? i : i - 1;
    }
    while (end > 0 && is_blank(text[end - 1])) --end;
    text[end] = '\0';
    return end;
}

// The brace balance of a source: every '{' and '}' counts, quoted, in a comment or not.
// A file whose bytes are its lines (and line ends) as they stand is counted all at once:
// a brace is rare, and one search for it over the whole file costs far less than a look
// at every line. The lines of any other file are counted one by one.
#pragma once

#include "base/limits.h"
#include "textlist/source_lines.h"

namespace zq1c {

class BraceCount {
public:
    // The braces of the file read last, when its bytes are its lines; nothing otherwise.
    void count_file_read_last(const SourceLines* lines);
    void count_line(const char* text);
    // Takes back what count_line (or the file's count) gave for `text`.
    void uncount_line(const char* text);

    bool balanced() const { return opened_ == closed_; }
    bool more_opened() const { return opened_ > closed_; }

private:
    ZInt opened_ = 0;
    ZInt closed_ = 0;
};

}  // namespace zq1c

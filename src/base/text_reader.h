// Reading text lines out of a file's content in memory, piece by piece as the C
// library's fgets reads them from a stream: up to and including the next line feed, or
// `capacity - 1` characters when no line feed comes sooner.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

class TextReader {
public:
    explicit TextReader(std::string_view content) : content_(content) {}

    // Copies the next piece into `buffer` (which holds `capacity` characters) with a
    // NUL behind it; false at the end of the content. A NUL byte inside the piece ends
    // the piece's text early, as it would for fgets.
    bool next(char* buffer, std::size_t capacity) {
        if (next_ >= content_.size() || capacity < 2) return false;
        std::size_t room = capacity - 1;
        std::size_t rest = content_.size() - next_;
        std::size_t length = rest < room ? rest : room;
        const char* start = content_.data() + next_;
        if (const void* lf = std::memchr(start, '\n', length))
            length = static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1;
        std::memcpy(buffer, start, length);
        buffer[length] = '\0';
        next_ += length;
        return true;
    }

private:
    std::string_view content_;
    std::size_t next_ = 0;
};

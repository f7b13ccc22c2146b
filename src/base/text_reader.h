// Reading a text file piece by piece as the C library's fgets reads it from a stream
// into a buffer of kMaxLine + 1 characters: up to and including the next line feed, or
// kMaxLine characters when no line feed comes sooner. Only a window of the file is held.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/environment.h"
#include "base/limits.h"
#include "base/line_copy.h"

namespace zq1c {

class TextReader {
public:
    explicit TextReader(zq1c::InputFile& file);

    // Makes `text` the text of the next piece as a C string shows it, up to a NUL in
    // it: a view that lasts until the next call. False at the end of the file. Inline:
    // the listing reads every line of the source through it.
    bool next(std::string_view& text) {
        if (end_ - begin_ < kPiece && !at_end_) fill();
        if (begin_ == end_) return false;
        const char* start = buffer_.get() + begin_;
        std::size_t room = end_ - begin_ < kPiece ? end_ - begin_ : kPiece;
        const void* lf = std::memchr(start, '\n', room);
        std::size_t length =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : room;
        text = std::string_view(start, length);
        if (window_has_nul_) text = text.substr(0, text.find('\0'));
        begin_ += length;
        return true;
    }
    // Room that copy_next needs at its destination.
    static constexpr std::size_t kCopyRoom = limits::kMaxLine + kLineCopySlack;
    // Copies the text of the next piece, as next() makes it, to `out`, which has room for
    // kCopyRoom bytes (the copy may write past the text's end); returns the end of the
    // text, or null at the end of the file. Inline: the listing echoes the source so.
    char* copy_next(char* out) {
        if (begin_ < whole_pieces_end_) {
            std::size_t length = copy_through_line_feed(buffer_.get() + begin_, kPiece, out);
            begin_ += length;
            return out + length;
        }
        return copy_next_piece(out);
    }
    // Reads on to the end of the file; false when a read failed anywhere in it.
    bool read_to_end();

private:
    static constexpr std::size_t kPiece = limits::kMaxLine;
    void fill();
    char* copy_next_piece(char* out);

    zq1c::InputFile& file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool at_end_ = false;
    bool window_has_nul_ = false;  // most files hold none, and their pieces need no look
    // A piece that starts before this has the whole of kPiece in the window, and no NUL
    // to look for: 0 when the window holds a NUL.
    std::size_t whole_pieces_end_ = 0;
};

}  // namespace zq1c

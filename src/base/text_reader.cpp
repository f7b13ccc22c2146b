// The piece reader: a window over the file, refilled whenever less than a whole piece
// is left in it.
#include "base/text_reader.h"

#include <cstring>

#include "base/limits.h"

namespace zq1c {

namespace {

constexpr std::size_t kWindow = 64 * 1024;

}  // namespace

// The window is followed by room that copy_next may read without using; all of it
// starts cleared, so that no byte read is left undefined.
TextReader::TextReader(zq1c::InputFile& file)
    : file_(file), buffer_(std::make_unique<char[]>(kWindow + kLineCopySlack)) {}

void TextReader::fill() {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    while (end_ < kWindow && !at_end_) {
        std::size_t count = file_.read(buffer_.get() + end_, kWindow - end_);
        if (count == 0) at_end_ = true;
        end_ += count;
    }
    window_has_nul_ = std::memchr(buffer_.get(), '\0', end_) != nullptr;
    whole_pieces_end_ = window_has_nul_ || end_ < kPiece ? 0 : end_ - kPiece + 1;
}

// Near the window's end, or in a window with a NUL (where the piece's text ends).
char* TextReader::copy_next_piece(char* out) {
    std::string_view text;
    if (!next(text)) return nullptr;
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

bool TextReader::read_to_end() {
    while (!at_end_) {
        begin_ = end_ = 0;
        fill();
    }
    return !file_.failed();
}

}  // namespace zq1c

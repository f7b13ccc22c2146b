// Where the lines of a file's bytes begin and end, by the two reading rules of the
// language's line numbering: the whole-file rule of the line store, and the
// piece-by-piece rule of included files. Both hand each line over as a span of the bytes, so that the caller
// can keep it in place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "base/limits.h"
#include "language/line_numbering.h"
#include "language/line_text.h"

namespace zq1c {

// One line: its text is bytes[start, start + length). When `in_place`, the byte at
// start + length belongs to this line alone (its line end, a cut-off rest, or the end
// of the bytes), so a NUL may be written there; when not, the line fills a whole piece
// and the next one follows at once, so that the text needs a byte inserted behind it
// to be terminated.
struct LineSpan {
    std::size_t start;
    std::size_t length;
    bool in_place;
};

namespace line_split {

// Whether the bytes ahead hold a NUL or a carriage return at all: most files hold
// neither, and their lines need no look for them. The look goes a window at a time,
// just ahead of the lines, while those bytes are at hand in the cache.
class Marks {
public:
    explicit Marks(std::string_view bytes) : bytes_(bytes) {}
    // Makes the marks cover every piece that starts at `pos`.
    void cover(std::size_t pos) {
        if (pos < covered_from_ || pos >= covered_until_) look(pos);
    }
    bool nul() const { return nul_; }
    bool cr() const { return cr_; }
    // Whether any bytes covered so far hold a NUL or a carriage return. The pieces
    // cover the bytes from the first to the last, so at the end this is the whole.
    bool any_seen() const { return any_seen_; }
    // Pieces that start before this end within the covered bytes.
    std::size_t covered_until() const { return covered_until_; }

private:
    static constexpr std::size_t kWindow = 64 * 1024;
    void look(std::size_t pos) {
        // A piece starting inside the window ends within kMaxLine + 2 bytes of it.
        std::size_t end = std::min(bytes_.size(), pos + kWindow + limits::kMaxLine + 2);
        nul_ = std::memchr(bytes_.data() + pos, '\0', end - pos) != nullptr;
        cr_ = std::memchr(bytes_.data() + pos, '\r', end - pos) != nullptr;
        covered_from_ = pos;
        covered_until_ = pos + kWindow;
        any_seen_ = any_seen_ || nul_ || cr_;
    }

    std::string_view bytes_;
    std::size_t covered_from_ = 0;
    std::size_t covered_until_ = 0;
    bool nul_ = false;
    bool cr_ = false;
    bool any_seen_ = false;
};

// The text of a line, by the compiler's rule (read_text_length); the marks spare the
// look for a NUL or a carriage return where the bytes ahead hold none.
inline std::size_t text_length(const char* text, std::size_t length, const Marks& marks) {
    return read_text_length(text, length, marks.nul(), marks.cr());
}

// The common lines of the line store's rule, where the marks say that the bytes hold
// neither NUL nor carriage return: each line up to a line feed at most kMaxLine bytes
// ahead is a whole piece ended in place. Takes such lines from `pos` on while they
// start before `until`, and returns where it stopped: at the start of a line it left
// to the general rule (a longer line, or one near the end of the bytes).
template <class Take>
std::size_t take_plain_lines(const char* data, std::size_t size, std::size_t pos, std::size_t until,
                             Take& take) {
    const std::size_t max_line = static_cast<std::size_t>(limits::kMaxLine);
    std::size_t start = pos;
    while (start < until && size - start > max_line) {
        const void* lf = std::memchr(data + start, '\n', max_line + 1);
        if (!lf) break;
        auto end = static_cast<std::size_t>(static_cast<const char*>(lf) - data);
        take(LineSpan{start, end - start, true});
        start = end + 1;
    }
    return start;
}

}  // namespace line_split

// The line store's rule. Pieces of up to kMaxLine characters, each up to a line feed;
// a line end (LF, or CR LF) or the end of the bytes directly behind a full piece
// belongs to it. The end of the bytes is noticed only by a read that finds nothing, so
// bytes ending in a line feed give one more, empty, line, and no bytes give one empty
// line. Calls `take(LineSpan)` for each line in order, and returns whether the bytes
// hold neither NUL nor carriage return.
template <class Take>
bool split_loaded_lines(std::string_view bytes, Take take) {
    const std::size_t max_line = static_cast<std::size_t>(limits::kMaxLine);
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    line_split::Marks marks(bytes);
    std::size_t pos = 0;
    for (;;) {
        marks.cover(pos);
        if (!marks.nul() && !marks.cr()) {
            std::size_t after = line_split::take_plain_lines(data, size, pos, marks.covered_until(), take);
            if (after != pos) {
                pos = after;
                continue;
            }
        }
        std::size_t start = pos;
        Piece found = find_piece(data, size, pos);
        std::size_t piece = found.length;
        bool at_end = false;
        bool owns_end = true;
        if (found.line_feed) {
            pos += piece + 1;
        } else if (piece < max_line) {
            pos = size;
            at_end = true;
        } else {
            pos += piece;
            if (pos == size) {
                at_end = true;
            } else if (data[pos] == '\n') {
                ++pos;
            } else if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') {
                pos += 2;
            } else {
                owns_end = false;  // the next piece begins right here
            }
        }
        std::size_t length = line_split::text_length(data + start, piece, marks);
        take(LineSpan{start, length, owns_end || length < piece});
        if (at_end) return !marks.any_seen();
    }
}

// The rule of included files, as a C stream reads them in pieces of a 1024-byte buffer:
// up to and including a line feed, or kMaxLine characters when no line feed comes
// sooner; the line feed is dropped. No bytes give no line, and a line feed at the end
// gives no empty line behind it. Calls `take(LineSpan)` for each line in order, and
// returns whether the bytes hold neither NUL nor carriage return.
template <class Take>
bool split_included_lines(std::string_view bytes, Take take) {
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    line_split::Marks marks(bytes);
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t start = pos;
        marks.cover(start);
        Piece found = find_piece(data, size, pos);
        std::size_t piece = found.length;
        pos += found.line_feed ? piece + 1 : piece;
        std::size_t length = line_split::text_length(data + start, piece, marks);
        take(LineSpan{start, length, found.line_feed || pos == size || length < piece});
    }
    return !marks.any_seen();
}

}  // namespace zq1c

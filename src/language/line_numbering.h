// How the compiler numbers the lines of a file: it reads at most 1023 characters at a
// time, and each piece it reads is one numbered line. The program and its include
// files are read by two rules that differ only for a line end right behind a full piece.
#pragma once

#include <cstddef>
#include <cstring>

#include "base/limits.h"

namespace zq1c {

enum class LineReading {
    kSource,   // the program: a line end right behind a full piece belongs to it
    kInclude,  // an include file, read as a C stream's line reads it: that line end is a
               // piece of its own
};

inline constexpr std::size_t kPieceLength = limits::kMaxLine;

// The piece that starts at `pos`: up to the first line feed among the next kPieceLength
// bytes, or all of them (or what is left) when none is there. `line_feed` tells which.
struct Piece {
    std::size_t length;
    bool line_feed;
};

inline Piece find_piece(const char* data, std::size_t size, std::size_t pos) {
    std::size_t room = size - pos < kPieceLength ? size - pos : kPieceLength;
    const void* lf = std::memchr(data + pos, '\n', room);
    if (!lf) return Piece{room, false};
    return Piece{static_cast<std::size_t>(static_cast<const char*>(lf) - data) - pos, true};
}

// The numbered lines that one line of `length` characters gives, a carriage return
// before its line feed counted among them.
inline constexpr int numbered_lines(std::size_t length, bool ends_in_cr_lf, LineReading reading) {
    if (reading == LineReading::kInclude) return static_cast<int>(length / kPieceLength) + 1;
    if (length == 0) return 1;
    if (ends_in_cr_lf && length - 1 > 0 && (length - 1) % kPieceLength == 0)
        return static_cast<int>((length - 1) / kPieceLength);
    return static_cast<int>((length + kPieceLength - 1) / kPieceLength);
}

}  // namespace zq1c

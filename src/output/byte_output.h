// Appending the robot file's fields to a byte buffer: bytes, 16-bit words low byte
// first, and NUL-terminated texts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zq1c {

using ByteBuffer = std::vector<std::uint8_t>;

// Keeps the low 8 bits, as every one-byte field of the file does.
inline void put_byte(ByteBuffer& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
}

// Keeps the low 16 bits, low byte first.
inline void put_word(ByteBuffer& out, unsigned value) {
    put_byte(out, value);
    put_byte(out, value >> 8);
}

inline void put_text(ByteBuffer& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

}  // namespace zq1c

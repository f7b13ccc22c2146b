// Reads a byte buffer front to back without ever reading past its end: every read names
// what it reads, and a read that would run past the end is refused with that name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "inspect/robot_file.h"

namespace inspect {

// Thrown by a cursor when the bytes run out or a rule of the format is broken; the
// reader turns it into a Problem.
struct Refusal {
    Problem problem;
};

[[noreturn]] inline void refuse(std::size_t offset, std::string message) {
    throw Refusal{{offset, std::move(message)}};
}

// `region` names the buffer in messages ("file", "code"); `base` is the file offset of its
// first byte, so that every refusal names a byte of the file.
class ByteCursor {
public:
    ByteCursor(ByteSpan bytes, std::size_t base, const char* region)
        : bytes_(bytes), base_(base), region_(region) {}

    std::size_t position() const { return position_; }  // within the buffer
    std::size_t offset() const { return base_ + position_; }  // within the file
    void seek(std::size_t position) { position_ = position; }
    std::size_t left() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    bool at_end() const { return left() == 0; }

    std::uint8_t byte(const char* what) {
        need(1, what);
        return bytes_[position_++];
    }

    // A 16-bit word, low byte first.
    std::uint16_t word(const char* what) {
        need(2, what);
        std::uint16_t value = static_cast<std::uint16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
        position_ += 2;
        return value;
    }

    ByteSpan take(std::size_t count, const char* what) {
        need(count, what);
        ByteSpan part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

    // Characters up to a NUL, which is stepped over; a buffer that ends first is a name
    // without its NUL.
    std::string text(const char* what) { return std::string(text_view(what)); }

    // The same text as a view into the buffer.
    std::string_view text_view(const char* what) {
        std::size_t start = position_;
        while (position_ < bytes_.size() && bytes_[position_] != 0) ++position_;
        if (position_ >= bytes_.size())
            refuse(base_ + start,
                   std::string(what) + " has no NUL before the end of the " + region_);
        std::string_view result(reinterpret_cast<const char*>(bytes_.data()) + start, position_ - start);
        ++position_;
        return result;
    }

private:
    void need(std::size_t count, const char* what) {
        if (left() < count)
            refuse(offset(), std::string("the ") + region_ + " ends inside " + what);
    }

    ByteSpan bytes_;
    std::size_t base_;
    const char* region_;
    std::size_t position_ = 0;
};

}  // namespace inspect

// Writing a file through a buffer of a fixed size: text gathers in the buffer and goes
// to the file each time it fills, so that a file of any length needs little memory and
// the file is written in large parts. Numbers are put by hand, without a formatted
// print each.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "base/environment.h"
#include "base/text_format.h"

namespace zq1c {

class BufferedOutput {
public:
    explicit BufferedOutput(zq1c::OutputFile& file);

    // Inline: the listing appends a few pieces to every line it writes.
    void append(std::string_view text) {
        if (kSize - used_ < text.size()) return append_large(text);
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void put(char c) { *room(1) = c, ++used_; }
    // "%i" and "%N.NX" by hand.
    void decimal(long long value) {
        used_ = static_cast<std::size_t>(put_decimal(room(kMaxNumberText), value) - buffer_.get());
    }
    void hex(unsigned value, int digits) {
        used_ = static_cast<std::size_t>(put_hex(room(kMaxNumberText), value, digits) - buffer_.get());
    }
    static constexpr std::size_t kLargestRoom = 256 * 1024;  // a part: the buffer's size
    // Room for `size` (at most kLargestRoom) bytes after what has gathered, to be written in
    // place and then taken up to `end` with take_to: for a text put together on the spot.
    char* room(std::size_t size) {
        if (kSize - used_ < size) flush();
        return buffer_.get() + used_;
    }
    void take_to(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    // Sends what has gathered to the file; false when any write failed, now or before
    // (a write that failed makes the later ones idle).
    bool flush();

private:
    static constexpr std::size_t kSize = kLargestRoom;
    void append_large(std::string_view text);
    void write(std::string_view text);

    zq1c::OutputFile& file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// An output file that is a string: for the callers that want a file's bytes in memory.
class StringOutput : public zq1c::OutputFile {
public:
    explicit StringOutput(std::string& text) : text_(text) {}
    bool write(std::string_view bytes) override {
        text_.append(bytes);
        return true;
    }
    bool close() override { return true; }

private:
    std::string& text_;
};

}  // namespace zq1c

// Writing a file through a buffer of a fixed size: text gathers in the buffer and goes
// to the file each time it fills, so that a file of any length needs little memory and
// the file is written in large parts. Numbers are put by hand, without a formatted
// print each. A line that is put together piece by piece is written in place, in room
// asked for once (InPlaceText), and texts that come again and again are copied whole
// (ReusedText) or counted up where they stand (CountedNumber).
#pragma once

#include <cstddef>
#include <cstdint>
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

// A text put together in place behind what has gathered, in room asked for once: the
// pieces go one behind another without a look at the room each. Nothing is taken until
// done(); a text left unfinished is dropped.
class InPlaceText {
public:
    // Room for `size` bytes (at most kLargestRoom), which the pieces must stay within.
    InPlaceText(BufferedOutput& out, std::size_t size) : out_(out), at_(out.room(size)) {}
    InPlaceText& text(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    InPlaceText& put(char c) {
        *at_++ = c;
        return *this;
    }
    InPlaceText& decimal(long long value) {
        at_ = put_decimal(at_, value);
        return *this;
    }
    // In upper case, with at least `digits` digits.
    InPlaceText& hex(unsigned value, int digits) {
        at_ = put_hex(at_, value, digits);
        return *this;
    }
    // A piece written by `write(char* at)`, which returns its end, or null when it has
    // nothing to write; then this text is left unfinished and false returned.
    template <class Write>
    bool piece(Write write) {
        char* end = write(at_);
        if (!end) return false;
        at_ = end;
        return true;
    }
    void done() { out_.take_to(at_); }

private:
    friend class ReusedText;
    friend class CountedNumber;
    BufferedOutput& out_;
    char* at_;
};

// A short text written again and again, such as the front of many lines: held in a block
// of kRoom bytes that is copied whole, which costs a few moves instead of a copy by its
// length. The room a text puts it in must hold kRoom bytes past its start.
class ReusedText {
public:
    static constexpr std::size_t kRoom = 64;
    void set(std::string_view text) {
        text_ = text;
        if (text.size() <= kRoom) std::memcpy(block_, text.data(), text.size());
    }
    std::size_t size() const { return text_.size(); }
    // The room put() needs: kRoom bytes or the text's size, whichever is more.
    std::size_t room() const { return text_.size() > kRoom ? text_.size() : kRoom; }
    // Writes the text into `line`, which has room() bytes.
    void put(InPlaceText& line) const {
        if (text_.size() <= kRoom)
            std::memcpy(line.at_, block_, kRoom);
        else
            std::memcpy(line.at_, text_.data(), text_.size());
        line.at_ += text_.size();
    }

private:
    std::string_view text_{};  // whose bytes outlive this
    char block_[kRoom] = {};
};

// A number in decimal between a fixed text in front and one behind (each a few bytes),
// for numbers that mostly follow one another, as line numbers do: the next one is
// counted up in the text where it stands rather than written anew, and the whole is
// copied as one block of kRoom bytes. The room a text puts it in must hold kRoom bytes.
class CountedNumber {
public:
    static constexpr std::size_t kRoom = 32;

    CountedNumber(std::string_view front, std::string_view back)
        : digits_at_(front.size()), back_(back) {
        std::memcpy(text_, front.data(), front.size());
    }
    // Writes front, `number` and back into `line`.
    void put(InPlaceText& line, long long number) {
        if (number != countable_ || !count_up()) write_anew(number);
        std::memcpy(line.at_, text_, kRoom);  // whole: a fixed-size copy is a few moves
        line.at_ += length_;
    }
    // Writes only the digits of `number` into `line` when it is the number put last,
    // which has room for kRoom bytes; false, writing nothing, for another number.
    bool put_digits_of_last(InPlaceText& line, long long number) const {
        if (length_ == 0 || number != last_) return false;
        std::memcpy(line.at_, text_ + digits_at_, kRoom - digits_at_);
        line.at_ += length_ - digits_at_ - back_.size();
        return true;
    }

private:
    static constexpr std::int64_t kNone = INT64_MIN;  // no number follows a negative one

    void write_anew(long long number) {
        char* end = put_decimal(text_ + digits_at_, number);
        units_at_ = static_cast<std::size_t>(end - 1 - text_);
        std::memcpy(end, back_.data(), back_.size());
        length_ = static_cast<std::size_t>(end - text_) + back_.size();
        last_ = number;
        countable_ = number >= 0 ? number + 1 : kNone;
    }

    // Adds one to the number in the text, which is the last one and not negative; false
    // when it gains a digit (all nines), which the caller writes anew.
    bool count_up() {
        if (text_[units_at_] != '9') {  // nine times in ten
            ++text_[units_at_];
        } else {
            std::size_t i = units_at_ + 1;
            while (i > digits_at_ && text_[i - 1] == '9') text_[--i] = '0';
            if (i == digits_at_) return false;
            ++text_[i - 1];
        }
        last_ = countable_;
        ++countable_;
        return true;
    }

    char text_[kRoom] = {};
    std::size_t digits_at_;
    std::string_view back_;
    std::size_t length_ = 0;          // 0 before the first number
    std::size_t units_at_ = 0;        // where the last digit stands
    long long last_ = 0;              // the number in the text
    long long countable_ = kNone;     // the number that is counted up to, not written anew
};

// The room a text in place asks for, summed from the pieces it will hold: each kind of
// piece says what it may write, which can be more than its length.
class TextRoom {
public:
    constexpr TextRoom& text(std::string_view text) { return chars(text.size()); }
    constexpr TextRoom& chars(std::size_t count) {
        bytes_ += count;
        return *this;
    }
    TextRoom& reused(const ReusedText& text) { return chars(text.room()); }
    constexpr TextRoom& counted_number() { return chars(CountedNumber::kRoom); }
    constexpr TextRoom& number() { return chars(kMaxNumberText); }
    constexpr std::size_t bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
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

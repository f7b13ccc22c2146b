// Message framing: a header block of "Name: value" lines ended by an empty line, then
// the body. Line ends may be CR LF (as the protocol writes them) or a bare LF.
#include "lsp/message_reader.h"

#include <algorithm>
#include <cctype>

namespace lsp {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A length of more digits than any body can have: no such body follows.
constexpr std::size_t kBeyondAnySize = static_cast<std::size_t>(-1);

// The Content-Length of a header block; false when it is missing or not a number. A
// number of more than 12 digits is kBeyondAnySize.
bool content_length(std::string_view header, std::size_t& length) {
    bool found = false;
    while (!header.empty()) {
        std::size_t end = header.find('\n');
        std::string_view line = header.substr(0, end);
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (!equals_ignoring_case(trim(line.substr(0, colon)), "Content-Length")) continue;
        std::string_view digits = trim(line.substr(colon + 1));
        if (digits.empty()) return false;
        std::size_t value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + static_cast<std::size_t>(c - '0');
        }
        length = digits.size() > 12 ? kBeyondAnySize : value;
        found = true;
    }
    return found;
}

}  // namespace

void MessageReader::feed(std::string_view bytes) {
    if (skip_ > 0) {
        std::size_t dropped = std::min(skip_, bytes.size());
        skip_ -= dropped;
        bytes.remove_prefix(dropped);
    }
    buffer_.append(bytes);
}

MessageReader::Status MessageReader::next(std::string& body) {
    if (!in_body_) {
        Status header = read_header();
        if (header != Status::kMessage) return header;
    }
    if (buffer_.size() - start_ < body_length_) return Status::kNeedMore;
    body.assign(buffer_, start_, body_length_);
    start_ += body_length_;
    in_body_ = false;
    compact();
    return Status::kMessage;
}

// Finds the end of the header block and reads it. kMessage means that the body comes
// next; the other results are passed on to the caller. Every decision waits until the
// bytes that settle it are there, so that the results never depend on how the stream
// was cut into reads.
MessageReader::Status MessageReader::read_header() {
    std::string_view unread(buffer_.data() + start_, buffer_.size() - start_);
    // Step back over a line end that the last search saw without what followed it.
    std::size_t from = header_scanned_ >= 2 ? header_scanned_ - 2 : 0;
    std::size_t end = std::string_view::npos, after = 0;
    for (std::size_t i = unread.find('\n', from); i != std::string_view::npos && i < kMaxHeaderBytes;
         i = unread.find('\n', i + 1)) {
        // An empty line: "\n\n" or "\n\r\n".
        if (i + 1 < unread.size() && unread[i + 1] == '\n') { end = i; after = i + 2; break; }
        if (i + 2 < unread.size() && unread[i + 1] == '\r' && unread[i + 2] == '\n') {
            end = i; after = i + 3; break;
        }
    }
    if (end == std::string_view::npos) {
        header_scanned_ = unread.size();
        if (unread.size() < kMaxHeaderBytes + 2) return Status::kNeedMore;
        start_ += kMaxHeaderBytes;  // no header ends in these bytes: drop them
        header_scanned_ = 0;
        compact();
        return Status::kBadHeader;
    }
    header_scanned_ = 0;
    std::size_t length = 0;
    bool usable = content_length(unread.substr(0, end), length);
    start_ += after;
    if (!usable) {
        compact();
        return Status::kBadHeader;
    }
    if (length == kBeyondAnySize) {
        // Too large to read, and too large to be followed by its body: read on at once.
        compact();
        return Status::kTooLarge;
    }
    if (length > kMaxMessageBytes) {
        std::size_t buffered = std::min(length, buffer_.size() - start_);
        start_ += buffered;
        skip_ = length - buffered;
        compact();
        return Status::kTooLarge;
    }
    body_length_ = length;
    in_body_ = true;
    return Status::kMessage;
}

// Drops the bytes already read once they make up most of the buffer, so that a long
// session does not keep every message.
void MessageReader::compact() {
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > 64 * 1024 && start_ > buffer_.size() / 2) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
}

}  // namespace lsp

// Cuts the byte stream from the editor into messages: header lines up to an empty
// line, then as many bytes of body as the Content-Length header says.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lsp {

inline constexpr std::size_t kMaxHeaderBytes = 8 * 1024;            // the header block
inline constexpr std::size_t kMaxMessageBytes = 512 * 1024 * 1024;  // one body

class MessageReader {
public:
    enum class Status {
        kNeedMore,    // no complete message buffered
        kMessage,     // `body` holds the next message
        kBadHeader,   // a header block without a usable Content-Length was dropped
        kTooLarge,    // a body over kMaxMessageBytes is being skipped
    };

    // Appends bytes as they arrive; any split of the stream gives the same messages.
    void feed(std::string_view bytes);
    // Takes the next message, or says why there is none.
    Status next(std::string& body);

private:
    Status read_header();
    void compact();

    std::string buffer_;
    std::size_t start_ = 0;          // first unread byte of buffer_
    std::size_t header_scanned_ = 0; // how far the header search has looked
    std::size_t body_length_ = 0;    // of the message whose header has been read
    bool in_body_ = false;
    std::size_t skip_ = 0;           // bytes of an oversized body still to drop
};

}  // namespace lsp

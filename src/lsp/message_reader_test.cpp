// The message reader: frames cut anywhere, header variants, and recovery from broken
// or oversized frames.
#include "lsp/message_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lsp {
namespace {

using Status = MessageReader::Status;

struct Event {
    Status status;
    std::string body;
    bool operator==(const Event&) const = default;
};

// Feeds `stream` in pieces of `piece` bytes and collects everything the reader yields.
std::vector<Event> read_all(const std::string& stream, std::size_t piece) {
    MessageReader reader;
    std::vector<Event> events;
    std::string body;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reader.feed(std::string_view(stream).substr(at, piece));
        // One piece can complete several messages, so the reader is drained after each feed until
        // it asks for more. Its other results leave `body` untouched, so the text of an earlier
        // message is blanked here rather than recorded again.
        for (Status status; (status = reader.next(body)) != Status::kNeedMore;)
            events.push_back({status, status == Status::kMessage ? body : ""});
    }
    return events;
}

TEST(MessageReader, GivesTheSameMessagesHoweverTheStreamIsCut) {
    // The last body is itself made of line ends that would close a header block, so it comes out
    // whole only if the reader goes by the length. The third frame has no body bytes and must
    // still count as a message.
    const std::string stream =
        "Content-Length: 7\r\n\r\n{\"a\":1}"
        "content-length:2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n[]"
        "Content-Length: 0\n\n"
        "Content-Length: 3\n\n\r\n\n";
    const std::vector<Event> expected = {{Status::kMessage, "{\"a\":1}"},
                                         {Status::kMessage, "[]"},
                                         {Status::kMessage, ""},
                                         {Status::kMessage, "\r\n\n"}};
    for (std::size_t piece = 1; piece <= stream.size(); ++piece)
        EXPECT_EQ(read_all(stream, piece), expected) << "pieces of " << piece;
}

TEST(MessageReader, DropsAHeaderWithoutUsableLengthAndReadsOn) {
    const std::vector<std::string> bad_headers = {
        "Content-Type: text\r\n\r\n",        // no length at all
        "Content-Length: 12a\r\n\r\n",       // not a number
        "Content-Length: \r\n\r\n",          // empty
        "Content-Length: -5\r\n\r\n",        // negative
        "\r\n\r\n",                          // no header line
    };
    for (const std::string& bad : bad_headers) {
        std::string stream = bad + "Content-Length: 2\r\n\r\n{}";
        EXPECT_EQ(read_all(stream, stream.size()),
                  (std::vector<Event>{{Status::kBadHeader, ""}, {Status::kMessage, "{}"}}))
            << bad;
    }
}

// A length of more digits than any body can have is a message too large to read, not a
// header without a length; as no such body can follow, the next message is read.
TEST(MessageReader, ALengthBeyondAnySizeIsTooLargeAndReadingGoesOn) {
    std::string stream = "Content-Length: 99999999999999999999\r\n\r\nContent-Length: 2\r\n\r\n{}";
    EXPECT_EQ(read_all(stream, stream.size()),
              (std::vector<Event>{{Status::kTooLarge, ""}, {Status::kMessage, "{}"}}));
}

TEST(MessageReader, GivesUpOnAHeaderThatNeverEndsWhereverTheStreamIsCut) {
    // The first kMaxHeaderBytes bytes hold no empty line: they go. The ten bytes left
    // make a header block of their own, without a length.
    std::string stream = std::string(kMaxHeaderBytes + 10, 'x') + "\r\n\r\nContent-Length: 2\r\n\r\n{}";
    // The reader gives up only at kMaxHeaderBytes + 2 unread bytes, 8194, because a line end at
    // the limit needs up to two more bytes to show whether an empty line follows. It then drops
    // 8192, which leaves ten of the 8202 x's.
    const std::vector<Event> expected = {
        {Status::kBadHeader, ""}, {Status::kBadHeader, ""}, {Status::kMessage, "{}"}};
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, stream.size()})
        EXPECT_EQ(read_all(stream, piece), expected) << "pieces of " << piece;
}

TEST(MessageReader, SkipsABodyOverTheLimitAsItArrives) {
    MessageReader reader;
    std::string body;
    // The three bytes "abc" already belong to the oversized body, so kMaxMessageBytes + 1 - 3
    // remain to be skipped.
    reader.feed("Content-Length: " + std::to_string(kMaxMessageBytes + 1) + "\r\n\r\nabc");
    EXPECT_EQ(reader.next(body), Status::kTooLarge);
    std::string rest(kMaxMessageBytes + 1 - 3, 'z');
    reader.feed(std::string_view(rest).substr(0, 1000));
    EXPECT_EQ(reader.next(body), Status::kNeedMore);
    // This uses up the skip count exactly; one byte more or less in `rest` would shift the start
    // of the next header.
    reader.feed(std::string_view(rest).substr(1000));
    reader.feed("Content-Length: 2\r\n\r\n{}");
    EXPECT_EQ(reader.next(body), Status::kMessage);
    EXPECT_EQ(body, "{}");
}

TEST(MessageReader, WaitsForTheWholeBody) {
    MessageReader reader;
    std::string body;
    reader.feed("Content-Length: 10\r\n\r\n12345");
    EXPECT_EQ(reader.next(body), Status::kNeedMore);
    // The piece ends the first body and begins a header that still lacks its empty line, hence
    // kNeedMore after the message.
    reader.feed("67890Content-Length: 1\r\n");
    EXPECT_EQ(reader.next(body), Status::kMessage);
    EXPECT_EQ(body, "1234567890");
    EXPECT_EQ(reader.next(body), Status::kNeedMore);
}

}  // namespace
}  // namespace lsp

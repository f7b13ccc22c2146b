// Fuzzes the language server's message reader, and the server behind it: any bytes from
// a client, cut into reads anywhere, must give the same messages as in one read, and no
// message may crash the server.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/message_reader.h"
#include "lsp/server.h"

namespace {

struct Event {
    lsp::MessageReader::Status status;
    std::string body;
    bool operator==(const Event&) const = default;
};

// Every event of a stream fed in pieces whose sizes come from `cuts`.
std::vector<Event> read_stream(std::string_view stream, std::string_view cuts) {
    lsp::MessageReader reader;
    std::vector<Event> events;
    std::string body;
    std::size_t at = 0, cut = 0;
    while (at < stream.size()) {
        std::size_t piece = cuts.empty() ? stream.size()
                                         : 1 + static_cast<unsigned char>(cuts[cut++ % cuts.size()]);
        reader.feed(stream.substr(at, piece));
        at += piece;
        for (lsp::MessageReader::Status status;
             (status = reader.next(body)) != lsp::MessageReader::Status::kNeedMore;)
            events.push_back({status, status == lsp::MessageReader::Status::kMessage ? body : ""});
    }
    return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose where the stream is cut; the rest is the stream.
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t cut_bytes = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 8;
    std::string_view cuts = input.substr(input.empty() ? 0 : 1).substr(0, cut_bytes);
    std::string_view stream = input.substr(std::min(input.size(), 1 + cut_bytes));

    std::vector<Event> whole = read_stream(stream, {});
    if (read_stream(stream, cuts) != whole) std::abort();

    lsp::Server server("/nonexistent/zq1c-lsp");
    std::vector<lsp::json> out;
    for (const Event& event : whole) {
        if (event.status == lsp::MessageReader::Status::kMessage)
            server.handle(event.body, out);
        else
            server.handle_unreadable("unreadable", out);
        if (server.exited()) break;
    }
    server.compile_pending(out);
    for (const lsp::json& message : out) (void)lsp::to_wire(message);
    return 0;
}

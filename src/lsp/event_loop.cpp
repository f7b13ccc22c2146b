// Reading, debouncing and writing over two file descriptors.
#include "lsp/event_loop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "lsp/memory_reserve.h"
#include "lsp/message_reader.h"

using namespace zq1c;

namespace lsp {
namespace {

using Clock = std::chrono::steady_clock;

// write may take fewer bytes than it is offered, so the part written is cut off and the rest is
// tried again. A signal before the first byte just repeats the call. After false, part of the
// message may already be out.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The protocol's answer to a request whose own answer could not be made (memory ran
// out): the client hears of the failure instead of waiting for ever.
json internal_error(const json& id, const char* what) {
    return {{"jsonrpc", "2.0"},
            {"id", id},
            {"error", {{"code", -32603}, {"message", std::string("Internal error: ") + what}}}};
}

// A message written as its frame; an answer that cannot be written so becomes the
// internal error, and a notification that cannot is left out, said on standard error.
std::string framed(const json& message) {
    try {
        return frame(to_wire(message));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zq1c-lsp: %s\n", error.what());
        const json* id = message.is_object() && message.contains("id") ? &message["id"] : nullptr;
        return id ? frame(to_wire(internal_error(*id, error.what()))) : std::string();
    }
}

bool send(int fd, std::vector<json>& out) {
    bool ok = true;
    for (const json& message : out) ok = ok && write_all(fd, framed(message));
    out.clear();
    return ok;
}

// What the server does for one message, with the answers it makes; when making them
// fails, the answers made are dropped and a request gets the internal error instead.
void handle_message(Server& server, const std::string& body, std::vector<json>& out) {
    std::size_t before = out.size();
    try {
        server.handle(body, out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zq1c-lsp: %s\n", error.what());
        out.resize(before);
        try {
            json message = json::parse(body, nullptr, false);
            if (message.is_object() && message.contains("id") && message.contains("method"))
                out.push_back(internal_error(message["id"], error.what()));
        } catch (const std::exception&) {
            // not even the request's id can be read again: nothing to answer
        }
    }
}

// Waits for input at most until `deadline` (forever without one). False on a time-out.
bool wait_for_input(int fd, bool has_deadline, Clock::time_point deadline) {
    // poll takes a negative time-out as no limit, which is what a wait with no deadline needs.
    int timeout = -1;
    if (has_deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A deadline already past becomes 0, which looks once without waiting; left negative, it
        // would wait forever.
        timeout = left.count() < 0 ? 0 : static_cast<int>(left.count());
    }
    pollfd input{fd, POLLIN, 0};
    int ready = ::poll(&input, 1, timeout);
    return ready != 0;  // an error (EINTR) counts as input: the read decides
}

}  // namespace

int run_event_loop(Server& server, int input_fd, int output_fd, std::chrono::milliseconds debounce) {
    MessageReader reader;
    std::vector<json> out;
    std::string body;
    std::uint64_t seen_changes = server.change_count();
    Clock::time_point deadline{};
    char chunk[64 * 1024];
    while (!server.exited()) {
        hold_memory_reserve();
        MessageReader::Status status = reader.next(body);
        if (status == MessageReader::Status::kMessage) {
            handle_message(server, body, out);
        } else if (status == MessageReader::Status::kBadHeader) {
            server.handle_unreadable("Parse error: a message header without Content-Length", out);
        } else if (status == MessageReader::Status::kTooLarge) {
            server.handle_unreadable("Parse error: a message too large to read", out);
        }
        if (server.change_count() != seen_changes) {
            seen_changes = server.change_count();
            deadline = Clock::now() + debounce;
        }
        if (!send(output_fd, out)) return 1;
        if (status != MessageReader::Status::kNeedMore) continue;

        // Nothing buffered: compile once the client has been quiet for the pause, one
        // program at a time, so that a message (`exit` too) waits for one compile at most.
        if (!wait_for_input(input_fd, server.has_pending(), deadline)) {
            try {
                server.compile_pending(out, 1);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "zq1c-lsp: %s\n", error.what());
            }
            if (!send(output_fd, out)) return 1;
            continue;
        }
        ssize_t got = ::read(input_fd, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            server.end_of_input();
            break;
        }
        reader.feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    return server.exit_status();
}

}  // namespace lsp

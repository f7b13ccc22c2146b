// Reading, debouncing and writing over two file descriptors.
#include "lsp/event_loop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "lsp/message_reader.h"

using namespace zq1c;

namespace lsp {
namespace {

using Clock = std::chrono::steady_clock;

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool send(int fd, std::vector<json>& out) {
    bool ok = true;
    for (const json& message : out) ok = ok && write_all(fd, frame(to_wire(message)));
    out.clear();
    return ok;
}

// Waits for input at most until `deadline` (forever without one). False on a time-out.
bool wait_for_input(int fd, bool has_deadline, Clock::time_point deadline) {
    int timeout = -1;
    if (has_deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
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
        MessageReader::Status status = reader.next(body);
        if (status == MessageReader::Status::kMessage) {
            try {
                server.handle(body, out);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "zq1c-lsp: %s\n", error.what());
            }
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
            server.compile_pending(out, 1);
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

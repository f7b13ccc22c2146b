// A language client for the tests: runs the real zq1c-lsp executable on pipes, sends it
// messages and reads what it answers, with time limits so that a hang fails a test
// instead of stopping the suite.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lsp/json_rpc.h"
#include "lsp/message_reader.h"

namespace lsp::testing {

using namespace std::chrono_literals;

class LspClient {
public:
    // `working_folder`: where the server runs; empty for the test's own folder.
    // `memory_limit`: the server's address space in bytes; 0 for no limit.
    explicit LspClient(std::vector<std::string> arguments = {"--debounce-ms", "50"},
                       const std::string& working_folder = "", std::size_t memory_limit = 0);
    ~LspClient();
    LspClient(const LspClient&) = delete;
    LspClient& operator=(const LspClient&) = delete;

    void send(const json& message);
    void send_raw(std::string_view bytes);
    void notify(const std::string& method, json params);
    // Sends a request and returns its answer; notifications that come first are kept.
    json request(const std::string& method, json params);
    // initialize and initialized; `params` adds to or replaces initialize's params.
    json start(const json& params = json::object());

    // The next message from the server, or nothing within `limit`.
    std::optional<json> next_message(std::chrono::milliseconds limit = 10s);
    // The next publishDiagnostics for `uri` (its params); fails the test after `limit`.
    json diagnostics_for(const std::string& uri, std::chrono::milliseconds limit = 10s);
    // Every message that arrives within `window`.
    std::vector<json> messages_within(std::chrono::milliseconds window);

    // Closes the server's input; then its exit status, or -1 when it does not end.
    void close_input();
    int wait_exit(std::chrono::milliseconds limit = 10s);

private:
    bool read_more(std::chrono::milliseconds limit);

    pid_t pid_ = -1;
    int to_server_ = -1;
    int from_server_ = -1;
    int next_id_ = 1;
    MessageReader reader_;
    std::deque<json> waiting_;  // notifications read while looking for an answer
    int exit_status_ = -1;
};

// A request's params for a position in a document.
json at(const std::string& uri, int line, int character);
json text_document(const std::string& uri);

// The diagnostics that are errors: a good compile's warnings (severity 2) left out, for
// the tests of other features that expect a good compile to show nothing.
json errors_only(const json& diagnostics);

}  // namespace lsp::testing

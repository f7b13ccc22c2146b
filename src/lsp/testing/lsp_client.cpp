// Running zq1c-lsp as a child process on two pipes.
#include "lsp/testing/lsp_client.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace lsp::testing {

using Clock = std::chrono::steady_clock;

// Starts the server as a child process with pipes for its input and output, then exchanges framed
// JSON messages with it. read_more moves bytes from the pipe into reader_, from which request and
// next_message take whole messages; what request passes over waits in waiting_ for next_message. A
// session begins with start and ends with close_input and then wait_exit. The destructor goes
// through the same ending and kills a server that has not exited after five seconds.
LspClient::LspClient(std::vector<std::string> arguments, const std::string& working_folder,
                     std::size_t memory_limit) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        // A setup step that fails in the child must leave through _exit, or a second copy of the
        // test program would run on. Status 126 means that setup failed, 127 that the executable
        // could not be run.
        if (!working_folder.empty() && ::chdir(working_folder.c_str()) != 0) ::_exit(126);
        rlimit limit{memory_limit, memory_limit};
        if (memory_limit && ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
        // The pointers refer to the strings in `arguments`, which live until execv replaces the
        // process; execv needs the null at the end.
        std::vector<char*> argv{const_cast<char*>(ZQ1C_LSP_EXE)};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(ZQ1C_LSP_EXE, argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // The child closes its own copy of this end before the server runs; a copy left open there
    // would keep the server from ever seeing the end of its input.
    to_server_ = in[1];
    from_server_ = out[0];
    ::signal(SIGPIPE, SIG_IGN);
}

LspClient::~LspClient() {
    close_input();
    // wait_exit also returns -1 when there is no child. The test of pid_ then matters, because
    // kill with -1 would signal every process the user may signal.
    if (wait_exit(5s) < 0 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (from_server_ >= 0) ::close(from_server_);
}

void LspClient::send_raw(std::string_view bytes) {
    // A pipe may take only part of the bytes, so the rest is sent in further rounds.
    while (!bytes.empty()) {
        ssize_t written = ::write(to_server_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // With SIGPIPE ignored, writing to a dead server returns -1 and fails the test here
        // instead of ending the test program.
        ASSERT_GT(written, 0) << "the server no longer reads";
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Text that is no UTF-8 goes out replaced, as an editor would send it.
void LspClient::send(const json& message) { send_raw(frame(to_wire(message))); }

void LspClient::notify(const std::string& method, json params) {
    send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

json LspClient::request(const std::string& method, json params) {
    int id = next_id_++;
    send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
    // One deadline covers the whole wait, so a stream of notifications cannot extend it.
    auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
        std::string body;
        // Messages already buffered are taken before the pipe is read again, since one read can
        // bring several.
        if (reader_.next(body) != MessageReader::Status::kMessage) {
            if (!read_more(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())))
                break;
            continue;
        }
        json message = json::parse(body);
        if (message.contains("id") && message["id"] == id) return message;
        // Kept in order of arrival, so a later diagnostics_for still finds what came before the
        // answer.
        waiting_.push_back(std::move(message));
    }
    ADD_FAILURE() << "no answer to " << method;
    // The failure recorded above does not stop the test; the caller goes on with an empty object.
    return json::object();
}

json LspClient::start(const json& params) {
    json initialize = {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", json::object()}};
    initialize.update(params);
    json answer = request("initialize", initialize);
    // Sent only after the answer has been read, the order the protocol asks for.
    notify("initialized", json::object());
    return answer;
}

bool LspClient::read_more(std::chrono::milliseconds limit) {
    pollfd ready{from_server_, POLLIN, 0};
    // poll takes a negative time as no limit at all, so a deadline already passed is raised to 0,
    // which only looks.
    if (::poll(&ready, 1, static_cast<int>(std::max<long>(limit.count(), 0))) <= 0) return false;
    char chunk[65536];
    ssize_t got = ::read(from_server_, chunk, sizeof chunk);
    // Zero bytes mean that the server has closed its output; callers see this the same way as a
    // timeout.
    if (got <= 0) return false;
    reader_.feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    return true;
}

std::optional<json> LspClient::next_message(std::chrono::milliseconds limit) {
    if (!waiting_.empty()) {
        json message = std::move(waiting_.front());
        waiting_.pop_front();
        return message;
    }
    auto deadline = Clock::now() + limit;
    std::string body;
    while (reader_.next(body) != MessageReader::Status::kMessage) {
        // With no time left what has arrived is still read: a caller that asks with no
        // wait between its own writes must keep the server's output pipe from filling,
        // or both sides would wait on each other.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!read_more(std::max(left, std::chrono::milliseconds(0)))) return std::nullopt;
    }
    return json::parse(body);
}

json LspClient::diagnostics_for(const std::string& uri, std::chrono::milliseconds limit) {
    auto deadline = Clock::now() + limit;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        std::optional<json> message = next_message(left);
        if (!message) break;
        // Messages that do not match are dropped, so a caller that needs diagnostics for two
        // documents must ask in the order they arrive. An answer has no method and compares as
        // empty.
        if (message->value("method", "") == "textDocument/publishDiagnostics" &&
            (*message)["params"]["uri"] == uri)
            return (*message)["params"];
    }
    ADD_FAILURE() << "no diagnostics for " << uri;
    return json::object();
}

std::vector<json> LspClient::messages_within(std::chrono::milliseconds window) {
    std::vector<json> out;
    auto deadline = Clock::now() + window;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Needed because next_message still reads waiting output with no time left; a server that
        // keeps sending would hold this loop past its window.
        if (left.count() <= 0) break;
        std::optional<json> message = next_message(left);
        if (!message) break;
        out.push_back(std::move(*message));
    }
    return out;
}

void LspClient::close_input() {
    if (to_server_ >= 0) ::close(to_server_);
    // Makes a second call do nothing; the old descriptor number may by then belong to another
    // file.
    to_server_ = -1;
}

int LspClient::wait_exit(std::chrono::milliseconds limit) {
    // A child can be reaped only once, so later calls return the stored status.
    if (exit_status_ >= 0 || pid_ <= 0) return exit_status_;
    auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        int status = 0;
        pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Death by a signal is reported as 128 plus its number, so SIGKILL, number 9, gives
            // 137 and cannot be mistaken for -1.
            exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            // The system may reuse the id once the child is reaped, so the destructor must not
            // signal it any more.
            pid_ = -1;
            return exit_status_;
        }
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

json at(const std::string& uri, int line, int character) {
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

json text_document(const std::string& uri) { return {{"textDocument", {{"uri", uri}}}}; }

json errors_only(const json& diagnostics) {
    json errors = json::array();
    // A diagnostic without a severity counts as an error.
    for (const json& diagnostic : diagnostics)
        if (diagnostic.value("severity", 1) == 1) errors.push_back(diagnostic);
    return errors;
}

}  // namespace lsp::testing

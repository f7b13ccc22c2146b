// The language server's protocol side: the life cycle (initialize, shutdown, exit),
// checking each message, and handing requests and notifications to their handlers.
// It knows no clock and no stream: the event loop feeds it and decides when to compile.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/inlay_hints.h"
#include "lsp/json_rpc.h"
#include "lsp/protocol_places.h"
#include "lsp/rename.h"
#include "lsp/workspace.h"

namespace lsp {

class Server {
public:
    // `width`: the compiler whose rules the compiles follow, unless the client's
    // initialization options ask for the other ({"int16": true} or false).
    explicit Server(std::string program_path, IntWidth width = IntWidth::k32);

    // Handles one message body. Answers and notifications are appended to `out`.
    void handle(std::string_view body, std::vector<json>& out);
    // A message whose frame could not be read: answered without an id. The stream has
    // lost its frames, so the server ends (with status 1), as other servers do.
    void handle_unreadable(std::string_view why, std::vector<json>& out);

    bool has_pending() const { return workspace_.has_pending(); }
    std::uint64_t change_count() const { return workspace_.change_count(); }
    void compile_pending(std::vector<json>& out, std::size_t at_most = SIZE_MAX) {
        workspace_.compile_pending(out, at_most);
    }

    bool exited() const { return exited_; }
    // 0 after shutdown then exit, 1 for an exit without shutdown.
    int exit_status() const { return shut_down_ ? 0 : 1; }
    bool shut_down() const { return shut_down_; }
    void end_of_input() { exited_ = true; }

private:
    using Request = std::function<json(const json& params, std::vector<json>& out)>;
    using Notification = std::function<void(const json& params, std::vector<json>& out)>;

    void handle_request(const json& id, const std::string& method, const json& params,
                        std::vector<json>& out);
    void handle_notification(const std::string& method, const json& params, std::vector<json>& out);
    void add_navigation_requests();
    void add_formatting_requests();  // formatting_requests.cpp
    // The flattened view, inlay hints, code lenses, pull diagnostics (server_views.cpp).
    void add_view_requests();
    // Reads the inlay hint switches from initialization options or settings.
    void read_view_settings(const json& options);
    json initialize(const json& params);
    // What a request on a document works with: the document, the position its params
    // name (0, 0 when they name none) in the compiler's lines, the model of its program,
    // the document's lines as the editor counts them, and the places of the answer.
    struct Asked {
        const Document& document;
        Position position;
        const ProgramModel& model;
        const ProtocolLines& lines;
        ProtocolPlaces places;
    };
    // The open document that a request names, compiled up to date; none when not open.
    std::optional<Asked> asked(const json& params, std::vector<json>& out, bool with_position = true);

    Workspace workspace_;
    RenameReach rename_reach_;  // from initialize: the workspace folders, what the client allows
    InlayHintSettings inlay_settings_;
    // Whether the client takes workspace/inlayHint/refresh, and the number of the last one.
    bool inlay_refresh_ = false;
    int refreshes_ = 0;
    std::map<std::string, Request> requests_;
    std::map<std::string, Notification> notifications_;
    bool initialized_ = false;
    bool shut_down_ = false;
    bool exited_ = false;
};

}  // namespace lsp

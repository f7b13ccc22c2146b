// Building JSON-RPC answers and notifications, and framing them for the wire.
#include "lsp/json_rpc.h"

namespace lsp {

json result_answer(const json& id, json result) {
    return json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

json error_answer(const json& id, int code, std::string_view message) {
    return json{{"jsonrpc", "2.0"},
                {"id", id},
                {"error", {{"code", code}, {"message", std::string(message)}}}};
}

json notification(std::string_view method, json params) {
    return json{{"jsonrpc", "2.0"}, {"method", std::string(method)}, {"params", std::move(params)}};
}

std::string to_wire(const json& message) {
    // Indent -1 keeps the text on one line, and non-ASCII characters go out unescaped. The default
    // error handler would throw on a bad byte.
    return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The length counts bytes, not characters, so the body must already be the final text: "{}" gives
// 2, a lone "é" in UTF-8 also 2.
std::string frame(std::string_view body) {
    std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    out.append(body);
    return out;
}

}  // namespace lsp

// JSON-RPC 2.0 as the language server protocol uses it: the error codes, the shape of
// answers and notifications, and the text that goes on the wire.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lsp {

using json = nlohmann::json;

namespace rpc_error {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
}  // namespace rpc_error

json result_answer(const json& id, json result);
json error_answer(const json& id, int code, std::string_view message);
json notification(std::string_view method, json params);

// A result already written as JSON text, as the protocol layer writes its large answers
// (an outline, a file's tokens) without building a tree of values first; to_wire puts
// the text in place as it stands.
json raw_result(std::string text);

// The message as compact JSON; text that is not valid UTF-8 (a document may hold any
// bytes) is replaced, never refused.
std::string to_wire(const json& message);
// The frame around a body: its Content-Length header and the empty line.
std::string frame(std::string_view body);

}  // namespace lsp

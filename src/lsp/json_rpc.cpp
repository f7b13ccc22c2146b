// Building JSON-RPC answers and notifications, and framing them for the wire.
#include "lsp/json_rpc.h"

#include <cstring>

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

namespace {
// Marks the bytes of a raw_result among the binary values, which no message holds else.
constexpr std::uint8_t kRawTextSubtype = 0x5A;

bool is_raw_text(const json& value) {
    return value.is_binary() && value.get_binary().has_subtype() &&
           value.get_binary().subtype() == kRawTextSubtype;
}
}  // namespace

json raw_result(std::string text) {
    // Copied as one block: a copy from char to byte iterators goes a byte at a time.
    std::vector<std::uint8_t> bytes(text.size());
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    return json::binary(std::move(bytes), kRawTextSubtype);
}

std::string to_wire(const json& message) {
    auto result = message.is_object() ? message.find("result") : message.end();
    if (result == message.end() || !is_raw_text(*result))
        return message.dump(-1, ' ', false, json::error_handler_t::replace);
    // The other members only: a copy of the whole message would copy the result too.
    json rest = json::object();
    for (auto member = message.begin(); member != message.end(); ++member)
        if (member != result) rest[member.key()] = member.value();
    const std::vector<std::uint8_t>& text = result->get_binary();
    std::string out = rest.dump(-1, ' ', false, json::error_handler_t::replace);
    out.pop_back();  // the closing brace, which comes back behind the result
    out.reserve(out.size() + text.size() + 16);
    out += rest.empty() ? "\"result\":" : ",\"result\":";
    out.append(reinterpret_cast<const char*>(text.data()), text.size());
    out += '}';
    return out;
}

// The length counts bytes, not characters, so the body must already be the final text: "{}" gives
// 2, a lone "é" in UTF-8 also 2.
std::string frame(std::string_view body) {
    std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    out.append(body);
    return out;
}

}  // namespace lsp

// The answer's frame: a result written as JSON text put in place as it stands.
#include "lsp/json_rpc.h"

#include <gtest/gtest.h>

namespace lsp {
namespace {

TEST(JsonRpc, ARawResultStandsInTheAnswerAsWritten) {
    std::string wire = to_wire(result_answer(7, raw_result("[{\"name\":\"L1\"},2]")));
    EXPECT_EQ(wire, "{\"id\":7,\"jsonrpc\":\"2.0\",\"result\":[{\"name\":\"L1\"},2]}");
    EXPECT_EQ(json::parse(wire)["result"][0]["name"], "L1");
    // Any other answer is dumped by the library as it always was.
    EXPECT_EQ(to_wire(result_answer(8, json::array({1, 2}))), "{\"id\":8,\"jsonrpc\":\"2.0\",\"result\":[1,2]}");
}

}  // namespace
}  // namespace lsp

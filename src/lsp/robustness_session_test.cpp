// The server under abuse: broken messages get the protocol's error answers, and no
// document, however large or strange, stops it from answering.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"

namespace lsp::testing {
namespace {

TEST(Robustness, BrokenMessagesGetTheProtocolsErrorAnswers) {
    LspClient client;
    // Before initialize a request is refused, and so is a message that is no JSON.
    client.send_raw(frame(R"({"jsonrpc":"2.0","id":1,"method":"textDocument/hover","params":{}})"));
    json answer = *client.next_message();
    EXPECT_EQ(answer["id"], 1);
    EXPECT_EQ(answer["error"]["code"], -32002);
    client.start();

    struct Case {
        std::string wire;  // what is sent, frame included
        json id;           // of the answer
        int code;
    };
    const Case cases[] = {
        {frame("{\"jsonrpc\":"), nullptr, -32700},
        {frame("\xFF\xFE not JSON"), nullptr, -32700},
        {frame("{\"jsonrpc\":\"2.0\",\"id\":15,\"method\":\"x\",\"params\":{\"a\":\"\xC3\x28\"}}"), nullptr, -32700},
        {frame("[1,2]"), nullptr, -32600},
        {frame("42"), nullptr, -32600},
        {frame(std::string(100000, '[') + std::string(100000, ']')), nullptr, -32600},
        {frame(R"({"jsonrpc":"2.0","id":7,"method":"no/such/method"})"), 7, -32601},
        {frame(R"({"jsonrpc":"2.0","id":"s","method":"$/unknownRequest","params":{}})"), "s", -32601},
        {frame(R"({"jsonrpc":"2.0","id":8,"method":"textDocument/hover","params":{"textDocument":{}}})"), 8, -32602},
        {frame(R"({"jsonrpc":"2.0","id":9,"method":"textDocument/hover","params":{"textDocument":{"uri":5},"position":1}})"), 9, -32602},
        {frame(R"({"jsonrpc":"2.0","id":{"a":1},"method":"shutdown"})"), nullptr, -32600},
        {frame(R"({"jsonrpc":"2.0","id":10.5,"method":"shutdown"})"), nullptr, -32600},
        {frame(R"({"jsonrpc":"1.0","id":11,"method":"shutdown"})"), 11, -32600},
        {frame(R"({"jsonrpc":"2.0","id":12,"method":7})"), 12, -32600},
        {frame(R"({"jsonrpc":"2.0","id":13,"method":"shutdown","params":"x"})"), 13, -32600},
        {frame(R"({"jsonrpc":"2.0","id":14,"method":"initialize","params":{}})"), 14, -32600},
        {frame(R"({"jsonrpc":"2.0"})"), nullptr, -32600},
    };
    for (const Case& c : cases) {
        std::optional<json> reply = client.next_message(0ms);
        EXPECT_FALSE(reply) << "a message nobody asked for: " << reply->dump();
        client.send_raw(c.wire);
        reply = client.next_message();
        ASSERT_TRUE(reply) << c.wire;
        EXPECT_EQ((*reply)["id"], c.id) << c.wire;
        EXPECT_EQ((*reply)["error"]["code"], c.code) << c.wire;
    }

    // Notifications are never answered, known or not, well-formed or not; the next
    // answer is the one to the next request.
    client.notify("$/cancelRequest", {{"id", 99}});
    client.notify("workspace/somethingNew", {{"x", 1}});
    client.notify("textDocument/didChange", {{"textDocument", 3}});
    client.notify("textDocument/didOpen", json::object());
    client.send_raw(frame(R"({"jsonrpc":"2.0","result":null,"id":555})"));  // an answer to nothing
    json symbols = client.request("textDocument/documentSymbol", text_document("file:///not/open.ZQ1"));
    EXPECT_EQ(symbols["result"], json::array());

    // Exit without shutdown ends the process with 1.
    client.notify("exit", nullptr);
    EXPECT_EQ(client.wait_exit(), 1);
}

// zq1c-lsp --help is an answer, not a refusal: the usage on standard output, status 0.
// A word it does not know is a refusal: the usage on standard error, status 2.
TEST(Robustness, HelpGoesToStandardOutput) {
    auto run = [](const std::string& argument) {
        std::string command = std::string(ZQ1C_LSP_EXE) + " " + argument + " 2>/dev/null";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[256];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        int status = ::pclose(pipe);
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, out);
    };
    for (const char* help : {"--help", "-h"}) {
        auto [status, out] = run(help);
        EXPECT_EQ(status, 0) << help;
        EXPECT_EQ(out.rfind("usage: zq1c-lsp [--debounce-ms N] [--int16] | --version | --help\n", 0), 0u) << out;
        EXPECT_NE(out.find("--int16"), std::string::npos);
    }
    auto [status, out] = run("--no-such-option");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out, "");
}

// Memory that runs out while a request is answered gives that request the protocol's
// internal error, or at worst ends the server with status 1: never an abort, and never
// a request left without an answer while the server lives. The limits step through the
// server's growth on a large program's semantic tokens and links.
TEST(Robustness, RunningOutOfMemoryIsAnsweredNotAnAbort) {
#ifdef ZQ1C_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit here";
#endif
    TempFolder folder;
    for (int i = 0; i < 10; ++i) folder.write("INC" + std::to_string(i) + ".ZQH", "% shared\n");
    std::string text = "ROBOT \"R\"\nAUTHOR \"A\"\n";
    for (int i = 0; i < 20000; ++i) text += "+INC" + std::to_string(i % 10) + ".ZQH\n";
    text += "START:\n";
    for (int i = 0; i < 100000; ++i) text += "A = A + B * C - 1 ; B = A\n";
    text += "END\n";
    std::string uri = folder.uri("BIG.ZQ1");
    for (std::size_t mib : {40, 60, 80, 120, 160, 240}) {
        LspClient client({"--debounce-ms", "0"}, folder.file(""), mib << 20);
        client.send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
        if (!client.next_message(10s)) {
            EXPECT_EQ(client.wait_exit(5s), 1) << mib;
            continue;
        }
        client.notify("initialized", json::object());
        client.notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
        int answered = 0;
        const char* methods[] = {"textDocument/semanticTokens/full", "textDocument/documentLink"};
        for (int k = 0; k < 2; ++k)
            client.send({{"jsonrpc", "2.0"}, {"id", 10 + k}, {"method", methods[k]}, {"params", text_document(uri)}});
        while (std::optional<json> message = client.next_message(20s)) {
            if (!message->contains("id")) continue;
            EXPECT_TRUE(message->contains("result") || (*message)["error"]["code"] == -32603) << mib;
            if (++answered == 2) break;
        }
        client.close_input();
        int status = client.wait_exit(20s);
        EXPECT_TRUE(status == 0 || status == 1) << mib << " MiB: status " << status;
        if (answered < 2) EXPECT_EQ(status, 1) << mib << " MiB: a request went unanswered";
    }
}

// The protocol ends a line at a carriage return alone, where the compiler reads on: an
// error behind such a line is published on the protocol's line, and a request there
// reaches the compiler's.
TEST(Robustness, ALoneCarriageReturnEndsALineForTheEditor) {
    TempFolder folder;
    std::string uri = folder.uri("CR.ZQ1");
    LspClient client;
    client.start();
    // Protocol lines: 0 ROBOT, 1 AUTHOR, 2 START:, 3 A=1, 4 % note, 5 JUMP, 6 END.
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1},
                                     {"text", "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nA=1\r% note\nJUMP\nEND\n"}}}});
    json diagnostics = client.diagnostics_for(uri)["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1u) << diagnostics.dump();
    EXPECT_EQ(diagnostics[0]["range"]["start"]["line"], 5) << diagnostics.dump();
    json hover = client.request("textDocument/hover", at(uri, 5, 1))["result"];
    ASSERT_TRUE(hover.is_object()) << hover.dump();
    // The hover of the line an error stands on explains the error.
    EXPECT_NE(hover.dump().find("ERROR 7: Unknown command after START"), std::string::npos) << hover.dump();
    // A name's uses and colours stand on the protocol's lines: A on lines 3 and 7.
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", 2}}},
                   {"contentChanges", {{{"text", "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nA=1\r% note\nB=A\rC=1\nA=2\nEND\n"}}}}});
    json uses = client.request("textDocument/documentHighlight", at(uri, 7, 0))["result"];
    std::vector<int> lines;
    for (const json& use : uses) lines.push_back(use["range"]["start"]["line"]);
    EXPECT_EQ(lines, (std::vector<int>{3, 5, 7})) << uses.dump();
    json tokens = client.request("textDocument/semanticTokens/full", text_document(uri))["result"]["data"];
    // Each token's line and column, from the deltas: B on line 5 and A on line 7 start
    // their lines, counted from the carriage return and the line feed. C=1 on line 6
    // stands behind its line's last carriage return, which the compiler never reads, and
    // gets no colour.
    int line = 0, character = 0;
    std::vector<std::pair<int, int>> starts;
    for (std::size_t k = 0; k + 4 < tokens.size(); k += 5) {
        int down = tokens[k].get<int>();
        character = down ? tokens[k + 1].get<int>() : character + tokens[k + 1].get<int>();
        starts.emplace_back(line += down, character);
    }
    for (std::pair<int, int> start : {std::pair(5, 0), std::pair(5, 2), std::pair(7, 0)})
        EXPECT_NE(std::find(starts.begin(), starts.end(), start), starts.end())
            << start.first << ":" << start.second << " " << tokens.dump();
    EXPECT_EQ(std::count_if(starts.begin(), starts.end(), [](std::pair<int, int> start) { return start.first == 6; }), 0)
        << tokens.dump();
}

TEST(Robustness, TheEndOfTheInputEndsTheServer) {
    LspClient client;
    client.start();
    EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
    // The input closes without an exit message; the status is still 0 because shutdown came first.
    client.close_input();
    EXPECT_EQ(client.wait_exit(), 0);
}

TEST(Robustness, EditsInQuickSuccessionGiveOneCompile) {
    TempFolder folder;
    std::string uri = folder.uri("QUICK.ZQ1");
    // The edits below must follow each other in less than these 300 ms, or the server may compile
    // in between.
    LspClient client({"--debounce-ms", "300"});
    client.start();
    std::string program = "ROBOT \"Quick\"\nAUTHOR \"Tests\"\nSTART:\n";
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", program}}}});
    // Each change carries the whole program, one STEP longer than the last, so version 6 has five
    // STEP lines.
    for (int version = 2; version <= 6; ++version) {
        program += "        STEP\n";
        client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", version}}},
                                                 {"contentChanges", {{{"text", program}}}}});
    }
    // Listening for five times the debounce leaves time for the compile and would also show a
    // second one.
    std::vector<json> published = client.messages_within(1500ms);
    ASSERT_EQ(published.size(), 1u);
    // The one compile must have seen the last edit, not the text as opened.
    EXPECT_EQ(published[0]["params"]["version"], 6);
}

// Documents that no robot programmer writes: random bytes, NUL bytes, lines far over
// the compiler's limits, endless macros, a file that includes itself, deep blocks.
TEST(Robustness, AnyDocumentGetsDiagnosticsAndAnswers) {
    TempFolder folder;
    std::mt19937 random(14);
    std::string noise(300000, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    std::string deep = "ROBOT \"D\"\nAUTHOR \"D\"\nMAIN()\n{\n";
    for (int i = 0; i < 300; ++i) deep += "WHILE(X)\n{\n";
    for (int i = 0; i < 301; ++i) deep += "}\n";
    const std::pair<const char*, std::string> documents[] = {
        {"NOISE.ZQ1", noise},
        {"NULS.ZQ1", std::string("ROBOT \"N\"\0\nAUTHOR \"\0\"\nSTART:\n\0\0\0", 30)},
        {"WIDE.ZQ1", "ROBOT \"W\"\nAUTHOR \"W\"\nSTART:\nX1 = " + std::string(3000000, '1') + "\n"},
        {"TALL.ZQ1", "ROBOT \"T\"\nAUTHOR \"T\"\nSTART:\n" + std::string(1000000, '\n') + "X = 1\n"},
        {"LOOP.ZQ1", "ROBOT \"L\"\nAUTHOR \"L\"\n@A=@A@A\nSTART:\nX1 = @A\n"},
        {"SELF.ZQ1", "ROBOT \"S\"\nAUTHOR \"S\"\n+SELF.ZQ1\nSTART:\n"},
        {"DEEP.ZQ1", deep},
        {"EMPTY.ZQ1", ""},
    };
    LspClient client;
    client.start();
    for (const auto& [name, text] : documents) {
        folder.write(name, text);
        std::string uri = folder.uri(name);
        client.notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
        json published = client.diagnostics_for(uri, 60s);
        // Every one of them is refused: at least its first error, which the compile gives.
        ASSERT_GE(published["diagnostics"].size(), 1u) << name << ": every one of them is refused";
        EXPECT_EQ(published["diagnostics"][0]["severity"], 1) << name;
        if (std::string(name) == "TALL.ZQ1") {
            EXPECT_EQ(published["diagnostics"][0]["range"]["start"]["line"], 1000003);
        }
        for (auto [line, character] : {std::pair{0, 0}, {2, 3}, {3, 100000}, {100000, 5}, {-1, -1}}) {
            for (const char* method : {"textDocument/hover", "textDocument/definition", "textDocument/completion"}) {
                json answer = client.request(method, at(uri, line, character));
                EXPECT_TRUE(answer.contains("result") || answer["error"]["code"] == -32602)
                    << name << " " << method << " " << answer.dump().substr(0, 200);
            }
        }
        EXPECT_TRUE(client.request("textDocument/documentSymbol", text_document(uri))["result"].is_array());
        client.notify("textDocument/didClose", text_document(uri));
        EXPECT_EQ(client.diagnostics_for(uri)["diagnostics"], json::array()) << "closing clears";
    }
    EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
}

}  // namespace
}  // namespace lsp::testing

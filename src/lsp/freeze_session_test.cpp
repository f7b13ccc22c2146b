// Streams meant to freeze the server: a program whose macros expand for ever longer, a
// frame that cannot be read, include files of no end, thousands of open documents.
// Whatever it is sent, the server answers within a bounded time and ends on `exit` or
// at the end of its input.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"
#include "time_bounds.h"

namespace lsp::testing {
namespace {

using Clock = std::chrono::steady_clock;
using time_bounds::scaled;

void open(LspClient& client, const std::string& uri, const std::string& text) {
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
}

// A program whose one use of @M0 expands 2^(levels+1) - 1 times without ever coming
// back to a text: @M0 becomes @M1@M1, each of those @M2@M2, down to @M<levels>, which
// is empty. The text stays short, so only a budget of work can stop it.
std::string doubling_program(int levels) {
    std::string text = "ROBOT \"R\"\nAUTHOR \"A\"\n";
    for (int level = 0; level < levels; ++level) {
        std::string next = "@M" + std::to_string(level + 1);
        text += "@M" + std::to_string(level) + "=" + next + next + "\n";
    }
    text += "@M" + std::to_string(levels) + "=\nSTART:\nX1 = 1@M0\nEND\n";
    return text;
}

// 2^31 expansions: hours of work without a budget.
const std::string kEndless = doubling_program(30);

TEST(Freeze, AProgramTooLargeToCheckAsYouTypeGetsADiagnosticAtOnce) {
    TempFolder folder;
    std::string uri = folder.uri("LONG.ZQ1");
    LspClient client;
    client.start();
    auto start = Clock::now();
    open(client, uri, kEndless);
    json published = client.diagnostics_for(uri, scaled(10s));
    ASSERT_EQ(published["diagnostics"].size(), 1u);
    EXPECT_EQ(published["diagnostics"][0]["message"].get<std::string>().rfind(
                  "The program is too large to check as you type", 0),
              0u)
        << published.dump();
    EXPECT_LT(Clock::now() - start, scaled(5s));
    // A program that needs fewer expansions than the editor allows is checked as usual.
    open(client, folder.uri("SHORT.ZQ1"), doubling_program(10));
    EXPECT_EQ(errors_only(client.diagnostics_for(folder.uri("SHORT.ZQ1"))["diagnostics"]), json::array());
    EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
    client.notify("exit", nullptr);
    EXPECT_EQ(client.wait_exit(scaled(2s)), 0);
}

// `exit`, or the end of the input, right behind documents that each take the longest
// compile the editor allows: the server ends after one compile at most, not all of them.
TEST(Freeze, ExitAndTheEndOfTheInputEndTheServerWhileItIsBusy) {
    for (bool by_exit : {true, false}) {
        TempFolder folder;
        LspClient client({"--debounce-ms", "0"});
        client.start();
        for (int k = 0; k < 100; ++k) {
            open(client, folder.uri("P" + std::to_string(k) + ".ZQ1"), kEndless);
            while (client.next_message(0ms)) {
            }
        }
        auto start = Clock::now();
        if (by_exit)
            client.notify("exit", nullptr);
        else
            client.close_input();
        EXPECT_EQ(client.wait_exit(scaled(5s)), 1) << by_exit;
        EXPECT_LT(Clock::now() - start, scaled(5s)) << by_exit;
    }
}

// After a frame that cannot be read the stream has no frames to trust: the server
// answers the parse error and ends, whatever follows, never waiting for more.
TEST(Freeze, AnUnreadableFrameIsAnsweredAndTheServerEnds) {
    const std::string exit_frame = frame(R"({"jsonrpc":"2.0","method":"exit"})");
    const std::string shutdown_frame = frame(R"({"jsonrpc":"2.0","id":5,"method":"shutdown"})");
    const std::string wires[] = {
        "Content-Type: text/plain\r\n\r\n" + shutdown_frame + exit_frame,
        "Content-Length: x1\r\n\r\n" + shutdown_frame,
        "Content-Length: 999999999999\r\n\r\n" + shutdown_frame + exit_frame,
        std::string(20000, 'x'),  // no header ends in the first 8 KiB
    };
    for (const std::string& wire : wires) {
        LspClient client;
        client.start();
        auto start = Clock::now();
        client.send_raw(wire);
        std::optional<json> reply = client.next_message(5s);
        ASSERT_TRUE(reply) << wire.substr(0, 40);
        EXPECT_TRUE((*reply)["id"].is_null()) << wire.substr(0, 40);
        EXPECT_EQ((*reply)["error"]["code"], -32700) << wire.substr(0, 40);
        EXPECT_EQ(client.wait_exit(scaled(5s)), 1) << wire.substr(0, 40);
        EXPECT_LT(Clock::now() - start, scaled(5s));
    }
}

// An include file past the bound of included bytes is refused by its size, before it
// is read: a sparse file of 1 GiB costs nothing. A device is no include file.
TEST(Freeze, AnIncludeFileIsMeasuredBeforeItIsRead) {
    TempFolder folder;
    {
        std::ofstream sparse(folder.file("HUGE.ZQH"), std::ios::binary);
        sparse.seekp((std::streamoff{1} << 30) - 1);
        sparse.put('x');
    }
    LspClient client;
    client.start();
    for (const char* include : {"+HUGE.ZQH", "+/dev/zero"}) {
        std::string uri = folder.uri("BIG.ZQ1");
        auto start = Clock::now();
        open(client, uri, std::string("ROBOT \"B\"\nAUTHOR \"B\"\n") + include + "\nSTART:\nEND\n");
        json published = client.diagnostics_for(uri, scaled(10s));
        ASSERT_EQ(published["diagnostics"].size(), 1u) << include;
        EXPECT_EQ(published["diagnostics"][0]["message"].get<std::string>().rfind("ERROR 22: Bad including file", 0), 0u)
            << include;
        EXPECT_LT(Clock::now() - start, scaled(2s)) << include;
        client.notify("textDocument/didClose", text_document(uri));
        client.diagnostics_for(uri);
    }
}

// Every open document is compiled once, and finding a document by its file does not
// walk all the others: the time to every document's diagnostics grows with their
// number, not with its square. 2000 documents took 8.5 s when it did.
TEST(Freeze, ManyDocumentsOpenInLinearTime) {
    TempFolder folder;
    constexpr int kDocuments = 2000;
    LspClient client({"--debounce-ms", "0"});
    client.start();
    auto start = Clock::now();
    int published = 0;
    auto count = [&](std::chrono::milliseconds wait) {
        for (std::optional<json> message; published < kDocuments && (message = client.next_message(wait));)
            if ((*message)["method"] == "textDocument/publishDiagnostics") ++published;
    };
    for (int k = 0; k < kDocuments; ++k) {
        open(client, folder.uri("R" + std::to_string(k) + ".ZQ1"),
             "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nX1 = " + std::to_string(k) + "\nEND\n");
        count(0ms);  // the answers are read as they come, or both sides would wait
    }
    count(10s);
    EXPECT_EQ(published, kDocuments);
    EXPECT_LT(Clock::now() - start, scaled(4s));
    EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
}

// A document that is no file has no folder: its include files are not looked for in
// the server's working folder (which holds INC.ZQH here), only among open documents.
// A file: URI without a folder (file:R.ZQ1) is no file either.
TEST(Freeze, ADocumentThatIsNoFileResolvesIncludesAgainstNothing) {
    TempFolder folder;
    folder.write("INC.ZQH", "@X=1\n");
    LspClient client({"--debounce-ms", "50"}, folder.file(""));
    client.start();
    for (std::string uri : {"untitled:Untitled-1", "file:R.ZQ1"}) {
        open(client, uri, "ROBOT \"U\"\nAUTHOR \"U\"\n+INC.ZQH\nSTART:\nX1 = @X\nEND\n");
        json published = client.diagnostics_for(uri);
        ASSERT_EQ(published["diagnostics"].size(), 1u) << uri;
        EXPECT_EQ(published["diagnostics"][0]["message"].get<std::string>().rfind("ERROR 22: Bad including file", 0), 0u)
            << uri;
    }
    // An open document of that name stands in, as for any program.
    open(client, "untitled:INC.ZQH", "@X=1\n");
    open(client, "untitled:Untitled-2", "ROBOT \"U\"\nAUTHOR \"U\"\n+INC.ZQH\nSTART:\nX1 = @X\nEND\n");
    EXPECT_EQ(errors_only(client.diagnostics_for("untitled:Untitled-2")["diagnostics"]), json::array());
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// ---- Requests whose cost must grow no faster than what they are asked about ----------

// The time of `ask` on a fresh document made by `make(n)`, opened in a server that has
// compiled it: the compile is left out, so that the figure is the request's own.
double request_growth(const std::function<std::string(std::size_t)>& make,
                      const std::function<void(LspClient&, const std::string&)>& ask, std::size_t n) {
    TempFolder folder;
    LspClient client({"--debounce-ms", "0"});
    client.start();
    int documents = 0;
    std::map<std::size_t, std::string> opened;
    auto prepare = [&](std::size_t size) {
        if (opened.count(size)) return opened[size];
        std::string uri = folder.uri("D" + std::to_string(documents++) + ".ZQ1");
        open(client, uri, make(size));
        client.diagnostics_for(uri, scaled(60s));
        return opened[size] = uri;
    };
    prepare(n);
    prepare(4 * n);
    return time_bounds::growth_at_four_times([&](std::size_t size) { ask(client, opened[size]); }, n);
}

const std::string kHead = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n";

// One line of n statements, each using CNT twice: the columns of its tokens, words and
// uses are counted along the line once, not from its start for each.
std::string long_line(std::size_t n) {
    std::string line;
    for (std::size_t k = 0; k < n; ++k) line += "CNT=CNT+1;";
    return kHead + line + "\nEND\n";
}

// The same line with a carriage return alone behind each statement: each is a line of
// the editor's, and each place goes to the editor's line by a look-up in the line table.
std::string long_line_cut_by_returns(std::size_t n) {
    std::string line;
    for (std::size_t k = 0; k < n; ++k) line += "CNT=CNT+1;\r";
    return kHead + line + "\nEND\n";
}

TEST(Freeze, TokensReferencesAndHighlightsOfALongLineGrowWithItsLength) {
    auto tokens = [](LspClient& client, const std::string& uri) {
        EXPECT_FALSE(client.request("textDocument/semanticTokens/full", text_document(uri))["result"]["data"].empty());
    };
    auto references = [](LspClient& client, const std::string& uri) {
        json params = at(uri, 3, 0);
        params["context"] = {{"includeDeclaration", true}};
        EXPECT_GT(client.request("textDocument/references", params)["result"].size(), 100u);
    };
    auto highlights = [](LspClient& client, const std::string& uri) {
        EXPECT_GT(client.request("textDocument/documentHighlight", at(uri, 3, 0))["result"].size(), 100u);
    };
    using Make = std::string (*)(std::size_t);
    for (const auto& [name, make] : {std::pair<const char*, Make>{"one line", long_line},
                                     std::pair<const char*, Make>{"cut by returns", long_line_cut_by_returns}}) {
        EXPECT_LT(request_growth(make, tokens, 4000), time_bounds::kLinearGrowth) << "semantic tokens, " << name;
        EXPECT_LT(request_growth(make, references, 4000), time_bounds::kLinearGrowth) << "references, " << name;
        EXPECT_LT(request_growth(make, highlights, 4000), time_bounds::kLinearGrowth) << "highlight, " << name;
    }
}

// n labels, and a wrong line (ERROR 7) of n/50 words that no name nor command is near:
// the quick fix holds a few of its words against the names, each comparison bounded by
// the slips allowed, not every word against every name.
std::string many_labels(std::size_t n) {
    std::string text = kHead;
    for (std::size_t k = 0; k < n; ++k) text += "LABEL" + std::to_string(k) + ":\n";
    for (std::size_t k = 0; k < n / 50; ++k) text += "QQQQ" + std::to_string(k) + " ";
    return text + "\nEND\n";
}

TEST(Freeze, AQuickFixGrowsWithTheNamesNotWithTheirProduct) {
    auto fixes = [](LspClient& client, const std::string& uri) {
        json params = {{"textDocument", {{"uri", uri}}},
                       {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 1 << 30}, {"character", 0}}}}},
                       {"context", {{"diagnostics", json::array()}}}};
        client.request("textDocument/codeAction", params);
    };
    EXPECT_LT(request_growth(many_labels, fixes, 4000), time_bounds::kLinearGrowth);
}

}  // namespace
}  // namespace lsp::testing

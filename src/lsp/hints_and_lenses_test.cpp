// Inlay hints and code lenses on plain results: each kind of hint at its place, each
// switched off alone, and the sizes the source map gives.
#include <gtest/gtest.h>

#include "lsp/code_lens.h"
#include "lsp/inlay_hints.h"
#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

const char* const kProgram =
    "ROBOT \"R\"\n"          // 0
    "AUTHOR \"A\"\n"         // 1
    "@SHOTS=3\n"             // 2
    "MAIN()\n"               // 3
    "{\n"                    // 4
    "    PICK(FRONT, 1)\n"   // 5
    "    HITS=@SHOTS\n"      // 6
    "}\n"                    // 7
    "PICK()\n"               // 8
    "{\n"                    // 9
    "SCAN: RADAR A\n"        // 10
    "    RETURN B\n"         // 11
    "}\n";                   // 12

// Writes the hints in the order given, such as "5:9[A:] 5:16[B:] ", each with a blank behind it.
// An empty list gives "", which the macro check below relies on.
std::string shown(const std::vector<InlayHint>& hints) {
    std::string out;
    for (const InlayHint& hint : hints)
        out += std::to_string(hint.position.line) + ":" + std::to_string(hint.position.character) + "[" +
               hint.label + "] ";
    return out;
}

TEST(InlayHints, EachKindStandsAtItsPlaceAndCanBeSwitchedOff) {
    OpenProgram open(kProgram);
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    std::vector<InlayHint> all = inlay_hints(open.document, open.model, 0, 100, {});
    // The arguments before their first characters; the macro's value behind its use; the
    // label's address behind its ':'; each function's size behind its '}'.
    std::string text = shown(all);
    // In "    PICK(FRONT, 1)" the name fills columns 4 to 7 and the bracket is 8, so FRONT starts
    // at 9 and the 1 at 16. Searching for both hints as one text also checks that nothing stands
    // between them.
    EXPECT_NE(text.find("5:9[A:] 5:16[B:] "), std::string::npos) << text;
    // The use of @SHOTS fills columns 9 to 14, so its value stands at 15, the first column behind
    // it.
    EXPECT_NE(text.find("6:15[ = 3] "), std::string::npos) << text;
    // Only the start of the label's hint is checked, so the test does not depend on the address
    // itself.
    EXPECT_NE(text.find("10:5[ #"), std::string::npos) << text;
    EXPECT_NE(text.find("7:1[ "), std::string::npos) << text;
    EXPECT_NE(text.find("12:1[ "), std::string::npos) << text;
    for (InlayHintKind off : {InlayHintKind::kArgument, InlayHintKind::kAddress, InlayHintKind::kMacroValue,
                              InlayHintKind::kSize}) {
        InlayHintSettings settings;
        settings.arguments = off != InlayHintKind::kArgument;
        settings.addresses = off != InlayHintKind::kAddress;
        settings.macro_values = off != InlayHintKind::kMacroValue;
        settings.sizes = off != InlayHintKind::kSize;
        std::vector<InlayHint> some = inlay_hints(open.document, open.model, 0, 100, settings);
        int left = 0;
        for (const InlayHint& hint : some) {
            EXPECT_NE(hint.kind, off);
            ++left;
        }
        // The hints of this kind in the full list must be exactly those now gone. The count above
        // 0 keeps the check from passing for a kind that had no hints to begin with.
        int kind_count = 0;
        for (const InlayHint& hint : all) kind_count += hint.kind == off;
        EXPECT_GT(kind_count, 0);
        EXPECT_EQ(left + kind_count, static_cast<int>(all.size()));
    }
    // A macro defined in the code, whose body calls PICK, gets no hints.
    std::string with_macro = kProgram;
    with_macro.insert(with_macro.find("}\n") + 2, "@AIM=PICK(FRONT, 2)\n");
    OpenProgram defined(with_macro);
    ASSERT_TRUE(defined.analysis->good()) << defined.analysis->result.error.message;
    EXPECT_EQ(shown(inlay_hints(defined.document, defined.model, 8, 8, {})), "");
    EXPECT_EQ(shown(inlay_hints(defined.document, defined.model, 5, 5, {})), "5:9[A:] 5:16[B:] ");
    // A range shows only its own lines.
    EXPECT_EQ(shown(inlay_hints(open.document, open.model, 6, 6, {})), "6:15[ = 3] ");
}

TEST(InlayHints, TheSizesAddUpToTheCodeAndTheLensesCountTheCalls) {
    OpenProgram open(kProgram);
    ASSERT_TRUE(open.analysis->good());
    std::size_t total = open.analysis->result.code.size();
    std::vector<CodeLens> lenses = code_lenses(open.document, open.model);
    ASSERT_EQ(lenses.size(), 3u);
    EXPECT_EQ(lenses[0].line, 0);
    EXPECT_EQ(lenses[0].title, std::to_string(total) + " of 32,000 bytes");
    EXPECT_EQ(lenses[1].line, 3);
    EXPECT_EQ(lenses[2].line, 8);
    EXPECT_NE(lenses[2].title.find(" \u00b7 1 call"), std::string::npos) << lenses[2].title;
    // MAIN() and PICK() cover the whole code but the END appended behind it.
    int main_size = std::stoi(lenses[1].title), pick_size = std::stoi(lenses[2].title);
    EXPECT_GT(pick_size, 0);
    // The 1 is the byte of that END.
    EXPECT_EQ(static_cast<std::size_t>(main_size + pick_size) + 1, total);
    EXPECT_EQ(with_thousands(1234567), "1,234,567");
    EXPECT_EQ(with_thousands(999), "999");
}

TEST(InlayHints, AProgramWithAnErrorHasNoAddressesButItsArguments) {
    std::string broken = kProgram;
    broken.replace(broken.find("HITS=@SHOTS"), 11, "HITS=((1");
    OpenProgram open(broken);
    ASSERT_FALSE(open.analysis->good());
    std::string text = shown(inlay_hints(open.document, open.model, 0, 100, {}));
    EXPECT_NE(text.find("5:9[A:] 5:16[B:] "), std::string::npos) << text;
    // Address hints are the ones written with a '#', so its absence shows that there are none.
    EXPECT_EQ(text.find("#"), std::string::npos) << text;
    EXPECT_TRUE(code_lenses(open.document, open.model).empty());
}

}  // namespace
}  // namespace lsp

// What the translator keeps while it walks the code section: the scan position, the
// texts waiting for the next emitted line, the open constructs and the IF state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "preproc/preprocessor.h"

namespace zq1c {

// The construct that owns a level. A header notes its kind with the level waiting for
// its '{'; the '{' that follows opens the block.
enum ConstructKind : std::uint8_t {
    kNoConstruct = 0,
    kMainBlock = 1,
    kFunctionBlock = 2,
    kIfBlock = 10,
    kElseBlock = 11,
    kWhileBlock = 20,
    kDoBlock = 21,
    kForBlock = 22,
};

// What the previous statement left for the next one.
enum class IfState {
    kIdle = 0,
    kAfterIf = 1,    // the next statement gets _lL in front unless it is an ELSE
    kElseLine = 2,   // the next statement gets _lL+1 behind it
    kAfterElse = 3,  // the next statement gets _lL+1 in front
    kIfLine = 5,     // the next statement gets the one-line IF's test in front
};

struct ConstructLevel {
    ConstructKind kind = kNoConstruct;
    bool waits_for_brace = false;     // a header stands here, its block not yet opened
    int label = 0;                    // the first of the construct's two labels
    std::optional<std::string> step;  // a FOR's increment
};

struct Translator {
    Translator(Preprocessor& preprocessor, const SourceCursor& start)
        : pre(preprocessor), at(start) {}
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    Preprocessor& pre;
    SourceCursor at;           // the source line the scan stands in
    TextNode* line = &at.line;
    char* scan = nullptr;      // its text, or that of rest_text
    std::size_t scan_size = 0;
    std::size_t pos = 0;
    std::size_t for_at = std::string::npos;  // the "FOR(" prepared last in the scan text

    std::string rest_text;  // the governed statement of a one-line IF or ELSE
    std::string pending_prefix;
    std::string pending_suffix;
    std::string saved_test;  // the test of a one-line IF

    // One level more than the blocks that may be open: a header may still wait at the
    // innermost level.
    std::array<ConstructLevel, limits::kMaxOpenBlocks + 1> levels;
    int depth = 0;
    IfState if_state = IfState::kIdle;
    bool end_seen = false;
    std::string function_name;
    int label_counter = 1;
};

// A statement on its way through the translation steps.
struct TranslatorStatement {
    std::string text;
    bool handled = false;
    bool emit = true;
};

[[noreturn]] void translator_error(Translator& t, unsigned code);

inline ConstructLevel& current_level(Translator& t) {
    return t.levels[static_cast<std::size_t>(t.depth)];
}
inline int current_label(Translator& t) { return current_level(t).label; }
// A header of `kind` at the current level: its block opens with the next '{'.
inline void await_block(Translator& t, ConstructKind kind) {
    ConstructLevel& level = current_level(t);
    level.kind = kind;
    level.waits_for_brace = true;
}
inline std::string_view scan_text(const Translator& t) { return {t.scan, t.scan_size}; }
// Makes the scan go on in `text` (NUL-terminated), from its start.
inline void scan_in(Translator& t, char* text, std::size_t size) {
    t.scan = text;
    t.scan_size = size;
    t.pos = 0;
    t.for_at = std::string::npos;
}

// "_l" and the number: the form of every generated label.
std::string label_name(int number);
// The statement of the END the translator appends or writes for an END: "__END: END".
std::string end_statement();
// Takes the next two label numbers; both must fit 16 bits (error 26).
int take_label(Translator& t);
// Appends to pending_prefix or pending_suffix, within the line limit (error 26).
void append_pending(Translator& t, std::string& pending, const std::string& text);
// Makes the scan continue in `rest` (the governed statement of a one-line IF or ELSE).
// Text still waiting behind the statement on the same line would be skipped, so it
// is refused with `code`.
void continue_in_rest(Translator& t, const std::string& rest, unsigned code);

}  // namespace zq1c

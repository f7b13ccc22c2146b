// Selection ranges from the scanner's tokens and statements of the line and the program
// model's brace blocks of the file.
#include "lsp/selection_range.h"

#include <algorithm>

#include "lsp/text_lines.h"
#include "syntax/line_scanner.h"
#include "syntax/program_structure.h"
#include "syntax/statements.h"

using namespace zq1c;

namespace lsp {
namespace {

// Builds a chain of spans for each cursor position, from the narrowest to the widest. The work
// goes from small to large: add_line_ranges offers the token, the brackets around it, the
// statement and the line, then selection_ranges offers the brace blocks around that line. Each
// candidate passes through widen, which drops one that does not hold the last span kept, so the
// nesting holds even where a candidate comes out of order. Offsets are bytes while searching and
// become columns only when a span is made.
bool contains(const MultiLineSpan& outer, const MultiLineSpan& inner) {
    auto before = [](Position a, Position b) { return a.line < b.line || (a.line == b.line && a.character <= b.character); };
    return before(outer.start, inner.start) && before(inner.end, outer.end);
}

bool same(const MultiLineSpan& a, const MultiLineSpan& b) {
    return a.start.line == b.start.line && a.start.character == b.start.character && a.end.line == b.end.line &&
           a.end.character == b.end.character;
}

// Appends `span` when it is wider than the last one and holds it.
void widen(std::vector<MultiLineSpan>& chain, const MultiLineSpan& span) {
    // contains is also true for two equal spans, so the test with same is what keeps duplicates
    // out: a line made of one token offers that span as token, statement and line, and it is kept
    // once. The first span of a chain goes in unchecked.
    if (!chain.empty() && (same(chain.back(), span) || !contains(span, chain.back()))) return;
    chain.push_back(span);
}

void add_line_ranges(std::string_view line, int index, std::size_t at, std::vector<MultiLineSpan>& chain) {
    auto span = [&](std::size_t begin, std::size_t end) {
        return MultiLineSpan{{index, column_of_byte(line, begin)}, {index, column_of_byte(line, end)}};
    };
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    // tokens.size() stands for "no token". It stays when the cursor is on a gap or at the end of
    // the line, and the token and bracket steps are then skipped. A cursor right behind a token
    // belongs to the next one, as the end is exclusive.
    std::size_t token = tokens.size();
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (tokens[k].begin <= at && at < tokens[k].end) token = k;
    if (token < tokens.size()) {
        widen(chain, span(tokens[token].begin, tokens[token].end));
        // Each pair of brackets around the token, inner to outer.
        std::vector<std::size_t> open;
        // A pair is stored when its closing bracket is reached, so inner pairs come first: in
        // "(a[1])" with the cursor on 1, the square pair precedes the round one. Brackets left
        // unclosed give no pair.
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind != syntax::TokenKind::kBracket) continue;
            char c = line[tokens[k].begin];
            if (c == '(' || c == '[') open.push_back(k);
            else if (!open.empty()) {
                // Strict comparisons: a cursor on a bracket itself does not count as inside that
                // pair.
                if (open.back() < token && token < k) pairs.emplace_back(open.back(), k);
                open.pop_back();
            }
        }
        // First the inside, then the inside with its brackets. For "(a)" the inside equals the
        // token and widen drops it, leaving "a" and "(a)".
        for (auto [first, last] : pairs) {
            widen(chain, span(tokens[first].end, tokens[last].begin));
            widen(chain, span(tokens[first].begin, tokens[last].end));
        }
    }
    // The end is inclusive here, unlike for tokens, so a cursor right behind a statement still
    // selects it.
    for (const syntax::Statement& statement : syntax::code_statements(line))
        if (statement.begin <= at && at <= statement.end) widen(chain, span(statement.begin, statement.end));
    // The line without its indentation; a line of blanks only is taken from its first byte.
    std::size_t begin = line.find_first_not_of(" \t");
    widen(chain, span(begin == std::string_view::npos ? 0 : begin, line.size()));
}

}  // namespace

std::vector<std::vector<MultiLineSpan>> selection_ranges(const Document& document,
                                                         const std::vector<Position>& positions,
                                                         const ProgramModel& model) {
    const Analysis* analysis = model.latest();
    // Stays 0 when there is no compile yet or the compile did not read this document: the whole
    // text is then searched for blocks.
    int code_from = 0;
    if (analysis) {
        std::vector<int> indexes = analysis->file_indexes_of(document.path);
        if (!indexes.empty()) code_from = analysis->code_from(indexes.front());
    }
    TextLines lines(document.text, LineReading::kSource);
    std::vector<syntax::Block> blocks = syntax::brace_blocks(lines, code_from);
    std::vector<std::vector<MultiLineSpan>> out;
    for (Position position : positions) {
        std::vector<MultiLineSpan> chain;
        // A line outside the document adds nothing here and gets the empty range below.
        if (position.line >= 0 && position.line < lines.count()) {
            std::string_view line = lines.line(position.line);
            add_line_ranges(line, position.line, byte_of_column(line, position.character), chain);
            // The blocks around the line, inner to outer: blocks come in order of their
            // closing, so the inner ones first.
            for (const syntax::Block& block : blocks) {
                // Only lines are compared, so a cursor anywhere on the header line or the closing
                // line counts as in the block.
                if (block.header_line > position.line || block.close_line < position.line) continue;
                std::string_view close = lines.line(block.close_line);
                std::string_view header = lines.line(block.header_line);
                std::size_t begin = header.find_first_not_of(" \t");
                // One past the closing brace, to take it in, but not past the end of the line.
                std::size_t close_end = std::min(block.close_byte + 1, close.size());
                widen(chain, {{block.header_line, column_of_byte(header, begin == std::string_view::npos ? 0 : begin)},
                              {block.close_line, column_of_byte(close, close_end)}});
            }
        }
        // Each position must yield an entry, as the caller matches answers to positions by index.
        if (chain.empty()) chain.push_back({position, position});
        out.push_back(std::move(chain));
    }
    return out;
}

}  // namespace lsp

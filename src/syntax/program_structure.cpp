// Walking a program's files as the compiler reads them, and pairing braces as the
// translator does.
#include "syntax/program_structure.h"

#include <climits>
#include <optional>
#include <string_view>

#include "base/char_class.h"
#include "base/limits.h"
#include "language/comment_rule.h"
#include "syntax/statements.h"

namespace zq1c::syntax {

namespace {

constexpr int kMaxIncludeDepth = 1000;

// Hands out the entries of files in the order in which include lines are met, depth first, so the
// list must already stand in that order. If file 0 includes A and then B, and A includes C, then A
// gets index 1, C 2 and B 3.
void link_from(std::vector<ProgramFile>& files, int file_index, int& next_index, int depth) {
    if (depth > kMaxIncludeDepth) return;
    const FileLines& lines = *files[static_cast<std::size_t>(file_index)].lines;
    for (int number = 1;; ++number) {
        int line = 0;
        std::size_t byte = 0;
        if (!lines.compiler_line(number, line, byte)) break;
        // A long line is read as several numbered pieces, byte being where this one starts, and
        // each piece is tested as an include line by itself.
        std::string_view piece = lines.line(line).substr(byte, limits::kMaxLine);
        if (!include_line(piece)) continue;
        // Once the list is used up, the outer calls stop at their next include line too, since
        // next_index never goes back.
        if (next_index >= static_cast<int>(files.size())) return;
        int child = next_index++;
        files[static_cast<std::size_t>(child)].parent = file_index;
        files[static_cast<std::size_t>(child)].include_line = number;
        link_from(files, child, next_index, depth + 1);
    }
}

// Walks the linked files in reading order to find the line, counted from 0, at which the code
// section begins in each. It needs the parent and include_line values that link_includes() sets.
class Sections {
public:
    explicit Sections(const std::vector<ProgramFile>& files)
        : files_(files), code_from_(files.size(), 0), children_(files.size()) {
        // File 0 is the root and nobody's child. Going up through the indices keeps each list of
        // children in the order of their include lines, which walk() relies on.
        for (std::size_t k = 1; k < files.size(); ++k) {
            int parent = files[k].parent;
            if (parent >= 0 && parent < static_cast<int>(files.size()))
                children_[static_cast<std::size_t>(parent)].push_back(static_cast<int>(k));
        }
        bool in_code = false;
        if (!files.empty()) walk(0, in_code, 0);
    }
    std::vector<int> code_from() && { return std::move(code_from_); }

private:
    // in_code is shared by the whole walk: code opened in an included file stays open for its
    // includer and for the files included later.
    void walk(int file_index, bool& in_code, int depth) {
        const FileLines& lines = *files_[static_cast<std::size_t>(file_index)].lines;
        int& from = code_from_[static_cast<std::size_t>(file_index)];
        from = in_code ? 0 : lines.count();
        const std::vector<int>& children = children_[static_cast<std::size_t>(file_index)];
        std::size_t next_child = 0;
        for (int line = 0; line < lines.count(); ++line) {
            if (in_code && next_child == children.size()) break;  // nothing left to learn here
            if (!in_code && opens_code(lines.line(line))) {
                in_code = true;
                from = line;
            }
            int number = lines.first_compiler_line(line);
            while (next_child < children.size() &&
                   files_[static_cast<std::size_t>(children[next_child])].include_line <= number) {
                int child = children[next_child++];
                bool was_code = in_code;
                if (depth < kMaxIncludeDepth) walk(child, in_code, depth + 1);
                // The included file opened the code: this file's code begins behind it.
                if (!was_code && in_code) from = line + 1;
            }
        }
    }

    const std::vector<ProgramFile>& files_;
    std::vector<int> code_from_;
    std::vector<std::vector<int>> children_;
};

// The block that a header statement opens, by the translator's rules; none for any
// other statement.
std::optional<BlockKind> header_kind(std::string_view statement, int depth, std::string& name) {
    while (!statement.empty() && is_blank(statement.back())) statement.remove_suffix(1);
    // Must come before the function rule, which would also accept MAIN() at depth 0.
    if (statement == "MAIN()") return BlockKind::kMain;
    if (statement == "ELSE") return BlockKind::kElse;
    if (statement == "DO") return BlockKind::kDo;
    if (starts_with(statement, "WHILE(")) return BlockKind::kWhile;
    if (starts_with(statement, "FOR(")) return BlockKind::kFor;
    // The third character is checked so that a longer word that merely begins with IF is no
    // header.
    if (statement.size() > 2 && starts_with(statement, "IF") &&
        (statement[2] == '(' || is_blank(statement[2])))
        return BlockKind::kIf;
    // Only outside all braces does a bare NAME() open a function: AIM() gives the name AIM, while
    // the same text inside a block is no header.
    if (depth == 0 && statement.size() > 2 && statement.substr(statement.size() - 2) == "()" &&
        all_identifier_chars(statement.substr(0, statement.size() - 2))) {
        name = statement.substr(0, statement.size() - 2);
        return BlockKind::kFunction;
    }
    return std::nullopt;
}

}  // namespace

void link_includes(std::vector<ProgramFile>& files) {
    if (files.empty()) return;
    int next_index = 1;
    link_from(files, 0, next_index, 0);
}

bool has_include_lines(const FileLines& lines) {
    for (int line = 0; line < lines.count(); ++line) {
        std::string_view text = lines.line(line);
        if (include_line(text.substr(0, limits::kMaxLine))) return true;
        // The pieces behind the first, as link_from() reads them.
        for (int number = lines.first_compiler_line(line) + 1; text.size() > kPieceLength; ++number) {
            int at = 0;
            std::size_t byte = 0;
            if (!lines.compiler_line(number, at, byte) || at != line) break;
            if (include_line(text.substr(byte, limits::kMaxLine))) return true;
        }
    }
    return false;
}

std::vector<int> code_starts(const std::vector<ProgramFile>& files) { return Sections(files).code_from(); }

namespace {

// A cheap test on the raw line, comments included, so a hit only makes the line a candidate for
// cutting.
bool holds_brace(std::string_view text) {
    for (char c : text)
        if (c == '{' || c == '}') return true;
    return false;
}

// Pairs the braces of a file; only lines that hold a brace are cut into statements, and
// the lines between them only when a '{' asks for the header that waits for it.
class BlockReader {
public:
    explicit BlockReader(const FileLines& lines) : lines_(lines) {}

    // Returns the blocks in the order in which they close, an inner one before its outer one. A
    // block still open at the file's end is left out.
    std::vector<Block> read(int code_from) {
        // The first line not yet searched for a header. It moves on only behind a line with real
        // braces, so a line whose braces did not count is still searched later.
        int deferred_from = std::max(code_from, 0);
        for (int line = deferred_from; line < lines_.count(); ++line) {
            std::string_view text = lines_.line(line);
            if (!holds_brace(text)) continue;
            cut(line);
            bool braced = false;
            for (const Statement& statement : statements_)
                braced = braced || piece(statement) == "{" || piece(statement) == "}" || starts_with(piece(statement), "}WHILE(");
            if (!braced) continue;  // the braces were in a comment, or kept by a DEF
            take_header_from(deferred_from, line);
            // The search for a header has overwritten folded_ and statements_, so the brace line
            // is cut again.
            cut(line);
            read_line(line);
            deferred_from = line + 1;
        }
        return std::move(out_);
    }

private:
    void cut(int line) {
        fold_code(code_of_line(lines_.line(line)), folded_);
        statements_.clear();
        cut_statements(folded_, statements_);
    }
    // The view points into folded_ and is good only until the next cut().
    std::string_view piece(const Statement& statement) const {
        return std::string_view(folded_).substr(statement.begin, statement.end - statement.begin);
    }

    // The last header among lines [from, to), if one is there, waits for the next '{'.
    void take_header_from(int from, int to) {
        for (int line = to; line-- > from;) {
            cut(line);
            for (std::size_t k = statements_.size(); k-- > 0;) {
                std::string name;
                if (std::optional<BlockKind> kind = header_kind(piece(statements_[k]), depth(), name)) {
                    waiting_ = Block{*kind, std::move(name), line};
                    return;
                }
            }
        }
    }

    void read_line(int line) {
        for (const Statement& statement : statements_) {
            std::string_view text = piece(statement);
            if (text == "{") {
                Block block = waiting_.value_or(Block{BlockKind::kOther, {}, line});
                block.open_line = line;
                block.open_byte = statement.begin;
                open_.push_back(std::move(block));
                waiting_.reset();
            } else if (text == "}" || starts_with(text, "}WHILE(")) {
                // A header that no '{' took before this brace is dropped, even when the '}' itself
                // has no partner and is skipped.
                waiting_.reset();
                if (open_.empty()) continue;
                Block block = std::move(open_.back());
                open_.pop_back();
                block.close_line = line;
                block.close_byte = statement.begin;
                out_.push_back(std::move(block));
            } else {
                // A statement that is no header leaves waiting_ as it is; a newer header replaces
                // it.
                std::string name;
                if (std::optional<BlockKind> kind = header_kind(text, depth(), name))
                    waiting_ = Block{*kind, std::move(name), line};
            }
        }
    }
    int depth() const { return static_cast<int>(open_.size()); }

    const FileLines& lines_;
    std::string folded_;
    std::vector<Statement> statements_;
    std::vector<Block> out_;
    // The blocks not yet closed, innermost last; their number is the depth that header_kind() asks
    // for.
    std::vector<Block> open_;
    std::optional<Block> waiting_;  // the header read last, until a brace takes it
};

}  // namespace

std::vector<Block> brace_blocks(const FileLines& lines, int code_from) { return BlockReader(lines).read(code_from); }

int block_end(const std::vector<Block>& blocks, int line) {
    int first_open = INT_MAX, end = line;
    for (const Block& block : blocks) {
        if (block.open_line >= line && block.open_line < first_open) {
            first_open = block.open_line;
            end = block.close_line;
        }
    }
    return end;
}

}  // namespace zq1c::syntax

// The walk over a file's lines. Blocks are followed from the statements the scanner
// cuts: each '{' opens a block whose lines stand one step right of the statement that
// opened it, and each '}' returns to that statement's column.
#include "format/layout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/char_class.h"
#include "base/limits.h"
#include "language/line_numbering.h"
#include "format/statement_printer.h"
#include "format/style.h"
#include "syntax/file_lines.h"
#include "syntax/line_scanner.h"
#include "syntax/program_structure.h"
#include "syntax/statements.h"

namespace zq1c::format {
namespace {

using syntax::Section;
using syntax::Token;
using syntax::TokenKind;

enum class Pragma { kNone, kOff, kOn, kSkip };

Pragma pragma_of(std::string_view comment) {
    std::size_t opener = comment.substr(0, 2) == "//" ? 2 : 1;
    std::string_view words = comment.substr(std::min(opener, comment.size()));
    words.remove_prefix(skip_blanks(words));
    while (!words.empty() && is_blank(words.back())) words.remove_suffix(1);
    if (words == kPragmaOff) return Pragma::kOff;
    if (words == kPragmaOn) return Pragma::kOn;
    if (words == kPragmaSkip) return Pragma::kSkip;
    return Pragma::kNone;
}

// A line the compiler reads otherwise than its text shows (cut into pieces, or ended
// early by a NUL, or holding a carriage return) stays as written.
bool read_otherwise(std::string_view line) {
    return line.size() >= static_cast<std::size_t>(limits::kMaxLine) ||
           line.find('\0') != std::string_view::npos || line.find('\r') != std::string_view::npos;
}

// A statement's own tokens: up to the statement it governs, if it governs one.
struct Part {
    std::size_t begin = 0, end = 0;       // byte span
    std::size_t first = 0, last = 0;      // token range
    bool governs = false;                 // a one-line IF(...) or ELSE head
};

// A line that waits for the next line holding code: a comment line takes its column, a
// blank line is written only when something follows it.
struct Waiting {
    int old_line = 0;
    bool blank = false;
    std::string_view comment;
    int fallback_column = 0;  // where a comment stands when the next line closes a block
};

class Walk {
public:
    Walk(const syntax::FileLines& lines, TextKind kind, int code_from)
        : lines_(lines), kind_(kind), known_code_from_(code_from) {}

    LaidOut run();

private:
    // ---- the structure ----
    bool outside_blocks() const { return blocks_.empty(); }
    int content_column() const {
        if (!blocks_.empty()) return blocks_.back();
        return kind_ == TextKind::kFragment ? 0 : kFlatColumn;
    }

    // The statements of the line just scanned, as parts; into `parts_`.
    const std::vector<Part>& parts_of(const std::vector<Token>& tokens);
    bool is_block_header(std::string_view line, const std::vector<Token>& tokens, const Part& part) const;
    bool is_declaration(std::string_view line, const std::vector<Token>& tokens, const Part& part) const;
    // The code of a line in the style, in `code_` (valid until the next line's), and
    // the column it stands in.
    std::string_view code_line(std::string_view line, const std::vector<Token>& tokens,
                               const std::vector<Part>& parts, int& column);
    // A header line's code as pieces: the directive, one space, its values; or the code
    // as written.
    std::array<std::string_view, 3> header_line(std::string_view line, const std::vector<Token>& tokens) const;
    void follow_blocks(std::string_view line, const std::vector<Token>& tokens, const std::vector<Part>& parts);
    void settle(int column, bool closes, bool at_end);
    void write(int old_line, std::string_view text, bool own_line_end);
    // Records that input line `old_line` became the output from `begin` on; the lines
    // since the last one written were dropped.
    void record(int old_line, std::size_t begin);
    // Writes the line `old_line` became: indentation, pieces, a trailing comment; the line
    // as written instead when that would be too long for the compiler to read whole.
    void write_line(int old_line, int column, std::array<std::string_view, 3> pieces, std::string_view comment);
    void write_blank(int old_line);
    Section section_of(int index) const;
    // The line as the file holds it, with its line end.
    std::string_view raw_line(int index) const {
        std::size_t begin = lines_.line_start(index), end = lines_.line_start(index + 1);
        return lines_.text().substr(begin, end - begin);
    }
    bool header_alone() const;

    const syntax::FileLines& lines_;
    TextKind kind_;
    syntax::LineScanner scanner_;
    // Work buffers of a line, kept from one line to the next.
    std::vector<Part> parts_;
    std::vector<StatementShape> shapes_;
    std::string code_;
    std::string base_indent_;
    int known_code_from_ = -1;    // where the compile found the code to begin, or -1
    int code_from_ = 0;           // the first line of the code section
    bool header_only_ = false;    // a file of header lines alone (an include file)
    bool has_code_line_ = false;  // a START: or MAIN() line ends the header section
    std::vector<int> blocks_;     // the column of each open block's lines
    int header_column_ = -1;      // the column of a block header waiting for its '{'
    std::string body_;                // the output so far
    std::vector<int> new_physical_;   // by input line: the output line it became
    std::vector<std::size_t> ends_;   // by input line: where its output ends
    int lines_written_ = 0;
    std::vector<Waiting> waiting_;
    bool written_ = false;     // a line has been written
    bool last_blank_ = false;  // the last line written is a blank line
    int last_written_ = -1;    // the input line of the last line written
};

const std::vector<Part>& Walk::parts_of(const std::vector<Token>& tokens) {
    const std::vector<syntax::Statement>& statements = scanner_.statements();
    std::vector<Part>& parts = parts_;
    parts.clear();
    std::size_t next_token = 0;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        Part part;
        part.begin = statements[i].begin;
        part.end = statements[i].end;
        if (i + 1 < statements.size() && statements[i + 1].begin < part.end) {
            part.end = statements[i + 1].begin;
            part.governs = true;
        }
        while (next_token < tokens.size() && tokens[next_token].begin < part.begin) ++next_token;
        part.first = next_token;
        while (next_token < tokens.size() && tokens[next_token].end <= part.end &&
               tokens[next_token].kind != TokenKind::kComment)
            ++next_token;
        part.last = next_token;
        parts.push_back(part);
    }
    return parts;
}

std::string_view token_text(std::string_view line, const std::vector<Token>& tokens, std::size_t i) {
    return i < tokens.size() ? tokens[i].text(line) : std::string_view();
}

// Where a line's code ends: in front of its comment (the scanner's last token, when it
// is one) and of the blanks before that.
std::size_t code_end_of(std::string_view line, const std::vector<Token>& tokens) {
    std::size_t end = !tokens.empty() && tokens.back().kind == TokenKind::kComment ? tokens.back().begin : line.size();
    while (end > 0 && is_blank(line[end - 1])) --end;
    return end;
}

bool word_is(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ascii_upper(text[i]) != word[i]) return false;
    return true;
}

// NAME() and MAIN(): a function's header, or the one of MAIN.
bool is_empty_call(std::string_view line, const std::vector<Token>& tokens, const Part& part) {
    if (part.last - part.first != 3) return false;
    const Token& name = tokens[part.first];
    bool word = name.kind == TokenKind::kName || name.kind == TokenKind::kCommand ||
                (name.kind == TokenKind::kStructure && word_is(name.text(line), "MAIN"));
    return word && token_text(line, tokens, part.first + 1) == "(" &&
           token_text(line, tokens, part.first + 2) == ")" && tokens[part.first + 1].begin == name.end &&
           tokens[part.first + 2].begin == tokens[part.first + 1].end;
}

bool Walk::is_block_header(std::string_view line, const std::vector<Token>& tokens, const Part& part) const {
    if (part.first >= part.last || part.governs) return false;
    const Token& first = tokens[part.first];
    if (first.kind == TokenKind::kStructure) {
 std::string_view word = first.text(line);
        for (std::string_view header : {"ELSE", "DO", "WHILE", "FOR", "MAIN"})
            if (word_is(word, header)) return true;
        return word_is(word, "IF") && token_text(line, tokens, part.first + 1) == "(" &&
               token_text(line, tokens, part.last - 1) == ")";
    }
    return outside_blocks() && is_empty_call(line, tokens, part);
}

// Lines that stand at the margin outside every block: a function's header and MAIN(),
// include lines and macro definitions.
bool Walk::is_declaration(std::string_view line, const std::vector<Token>& tokens, const Part& part) const {
    if (!outside_blocks() || kind_ == TextKind::kFragment || part.first >= part.last) return false;
    TokenKind first = tokens[part.first].kind;
    if (first == TokenKind::kMacroDefinition || first == TokenKind::kIncludeMark) return true;
    return is_empty_call(line, tokens, part);
}

// Statements joined: a ';' and one space between them, a brace against its neighbours
// except a statement that follows it (but not ELSE), one space behind a label or the
// head of a one-line IF or ELSE.
std::string_view separator(std::string_view between, StatementShape before, StatementShape after) {
    if (between.find(';') != std::string_view::npos) return "; ";
    if (after == StatementShape::kOpenBrace || after == StatementShape::kCloseBrace) return "";
    if (before == StatementShape::kOpenBrace || before == StatementShape::kCloseBrace)
        return after == StatementShape::kElse ? "" : " ";
    return " ";
}

std::string_view Walk::code_line(std::string_view line, const std::vector<Token>& tokens,
                                 const std::vector<Part>& parts, int& column) {
    std::size_t code_end = code_end_of(line, tokens);
    std::span<const Token> all(tokens);
    auto statement = [&](std::size_t i) { return all.subspan(parts[i].first, parts[i].last - parts[i].first); };

    // Where the line begins, from its first statement.
    int content = content_column();
    int label_column = outside_blocks() && kind_ != TextKind::kFragment ? 0 : std::max(content - kIndentStep, 0);
    std::size_t labels = 0;
    std::vector<StatementShape>& shapes = shapes_;
    shapes.clear();
    for (std::size_t i = 0; i < parts.size(); ++i) shapes.push_back(statement_shape(line, statement(i)));
    while (labels < shapes.size() && shapes[labels] == StatementShape::kLabel) ++labels;
    StatementShape first = shapes.empty() ? StatementShape::kEmpty : shapes[0];
    if (first == StatementShape::kCloseBrace) column = outside_blocks() ? 0 : content - kIndentStep;
    else if (first == StatementShape::kOpenBrace) column = header_column_ >= 0 ? header_column_ : content;
    else if (labels > 0) column = label_column;
    else if (!parts.empty() && is_declaration(line, tokens, parts[0])) column = 0;
    else column = content;

    std::string& out = code_;
    out.clear();
    std::size_t at = parts.empty() ? 0 : parts[0].begin;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            std::string_view between = line.substr(at, parts[i].begin - at);
            std::string_view joint = separator(between, shapes[i - 1], shapes[i]);
            if (i == labels && joint == " ") {
                // The statement behind the labels stands in the column of the block's lines.
                int used = column + static_cast<int>(out.size());
                out.append(static_cast<std::size_t>(std::max(content - used, 1)), ' ');
            } else {
                out += joint;
            }
        }
        print_statement(line, statement(i), out);
        at = parts[i].end;
    }
    // What the translator leaves unread behind a one-line IF or ELSE, as written.
    if (at < code_end) {
        std::string_view rest = line.substr(at, code_end - at);
        rest.remove_prefix(skip_blanks(rest));
        if (!rest.empty() && rest[0] == ';') {
            out += ";";
            rest.remove_prefix(1);
            rest.remove_prefix(skip_blanks(rest));
        }
        if (!rest.empty()) {
            if (!out.empty()) out += ' ';
            out += rest;
        }
    }
    return out;
}

// The blocks a line opens and closes, and the header that waits for a '{'.
void Walk::follow_blocks(std::string_view line, const std::vector<Token>& tokens, const std::vector<Part>& parts) {
    int column = -1;
    int content = content_column();
    for (const Part& part : parts) {
        if (part.first >= part.last) continue;
        const Token& first = tokens[part.first];
        if (first.kind == TokenKind::kLabel) continue;
        if (column < 0) column = content;
        if (first.kind == TokenKind::kBrace && first.text(line) == "{") {
            int owner = header_column_ >= 0 ? header_column_ : column;
            blocks_.push_back(owner + kIndentStep);
            header_column_ = -1;
            column = blocks_.back();
        } else if (first.kind == TokenKind::kBrace) {
            if (!blocks_.empty()) blocks_.pop_back();
            column = content_column();
            header_column_ = -1;
        } else if (is_block_header(line, tokens, part)) {
            header_column_ = is_empty_call(line, tokens, part) && kind_ != TextKind::kFragment ? 0 : column;
        } else if (!part.governs) {
            header_column_ = -1;
        }
        content = content_column();
    }
}

void Walk::write(int old_line, std::string_view text, bool own_line_end) {
    std::size_t begin = body_.size();
    body_ += text;
    // A line kept as written brings its own line end.
    if (!own_line_end || text.empty() || text.back() != '\n') body_ += '\n';
    record(old_line, begin);
}

void Walk::record(int old_line, std::size_t begin) {
    for (int dropped = last_written_ + 1; dropped < old_line; ++dropped) ends_[static_cast<std::size_t>(dropped)] = begin;
    ends_[static_cast<std::size_t>(old_line)] = body_.size();
    new_physical_[static_cast<std::size_t>(old_line)] = lines_written_++;
    written_ = true;
    last_blank_ = false;
    last_written_ = old_line;
}

void Walk::write_line(int old_line, int column, std::array<std::string_view, 3> pieces, std::string_view comment) {
    std::size_t begin = body_.size();
    body_ += base_indent_;
    body_.append(static_cast<std::size_t>(std::max(column, 0)), ' ');
    bool code = false;
    for (std::string_view piece : pieces) {
        body_ += piece;
        code = code || !piece.empty();
    }
    if (!comment.empty()) {
        if (code) body_ += ' ';
        body_ += comment;
    }
    if (body_.size() - begin >= static_cast<std::size_t>(limits::kMaxLine)) {
        body_.resize(begin);
        write(old_line, raw_line(old_line), true);
        return;
    }
    body_ += '\n';
    record(old_line, begin);
}

// Blank lines: none at the start of a file, one in place of a run.
void Walk::write_blank(int old_line) {
    if (last_blank_ || (!written_ && kind_ != TextKind::kFragment)) return;
    write(old_line, "", false);
    last_blank_ = true;
}

// The waiting lines, before a line that holds something (or the end): comments in
// `column`, or where they stood when that line closes a block; at the end of a file,
// blank lines that no comment follows go.
void Walk::settle(int column, bool closes, bool at_end) {
    std::size_t last_comment = waiting_.size();
    for (std::size_t k = 0; k < waiting_.size(); ++k)
        if (!waiting_[k].blank) last_comment = k;
    for (std::size_t k = 0; k < waiting_.size(); ++k) {
        const Waiting& line = waiting_[k];
        if (line.blank) {
            bool followed = !at_end || kind_ == TextKind::kFragment || (last_comment < waiting_.size() && k < last_comment);
            if (followed) write_blank(line.old_line);
            continue;
        }
        write_line(line.old_line, closes ? line.fallback_column : column, {}, line.comment);
    }
    waiting_.clear();
}

std::array<std::string_view, 3> Walk::header_line(std::string_view line, const std::vector<Token>& tokens) const {
    std::size_t code_end = code_end_of(line, tokens);
    std::size_t code_begin = skip_blanks(line);
    if (code_begin >= code_end) return {};
    const Token& first = tokens.front();
    // A directive written against its value (BACK%...) is no directive: kept as written.
    if (first.kind != TokenKind::kDirective || tokens.size() < 2 || tokens[1].kind == TokenKind::kComment ||
        tokens[1].begin == first.end)
        return {line.substr(code_begin, code_end - code_begin), {}, {}};
    // The directive's word, one space, and its values as written.
    return {first.text(line), " ", line.substr(tokens[1].begin, code_end - tokens[1].begin)};
}

bool is_header_like(std::string_view line) {
    std::vector<Token> tokens = syntax::scan_line(line, Section::kHeader);
    if (tokens.empty()) return true;
    switch (tokens.front().kind) {
    case TokenKind::kDirective: case TokenKind::kMacroDefinition: case TokenKind::kIncludeMark:
    case TokenKind::kComment:
    case TokenKind::kUnread:  // first only when the compiler reads nothing of the line
        return true;
    default: return false;
    }
}

Section Walk::section_of(int index) const {
    if (kind_ == TextKind::kFragment) return header_only_ ? Section::kHeader : Section::kCode;
    if (header_only_) return Section::kHeader;
    return index < code_from_ ? Section::kHeader : Section::kCode;
}

LaidOut Walk::run() {
    int count = lines_.count();
    if (kind_ == TextKind::kFile && known_code_from_ >= 0) {
        code_from_ = known_code_from_;
    } else if (kind_ == TextKind::kFile) {
        std::vector<syntax::ProgramFile> files{{&lines_}};
        code_from_ = syntax::code_starts(files)[0];
    }
    has_code_line_ = kind_ == TextKind::kFile && code_from_ < count;
    if (!has_code_line_) {
        header_only_ = true;
        for (int i = 0; i < count && header_only_; ++i) header_only_ = is_header_like(lines_.line(i));
        code_from_ = header_only_ ? count : 0;
    }
    if (kind_ == TextKind::kFragment) {
        for (int i = 0; i < count; ++i) {
            std::string_view line = lines_.line(i);
            std::size_t indent = skip_blanks(line);
            if (indent < line.size()) {
                base_indent_ = std::string(line.substr(0, indent));
                break;
            }
        }
    }

    bool off = false, skip_next = false;
    std::vector<Token> tokens;
    ends_.assign(static_cast<std::size_t>(count), 0);
    new_physical_.assign(static_cast<std::size_t>(count), -1);
    body_.reserve(lines_.text().size() + lines_.text().size() / 4);
    // The empty piece behind a final line end is no line.
    int last = !lines_.text().empty() && lines_.text().back() == '\n' ? count - 1 : count;
    for (int i = 0; i < last; ++i) {
        std::string_view line = lines_.line(i);
        tokens.clear();
        Section section = section_of(i);
        scanner_.scan(line, section, tokens);
        // Bytes the compiler does not read keep their line as written (read_otherwise);
        // the line's pragma and braces are those of what it reads.
        if (!tokens.empty() && tokens.back().kind == TokenKind::kUnread) tokens.pop_back();
        Pragma pragma = !tokens.empty() && tokens.back().kind == TokenKind::kComment
                            ? pragma_of(tokens.back().text(line)) : Pragma::kNone;
        bool comment_only = tokens.size() == 1 && tokens[0].kind == TokenKind::kComment;
        bool keep = off || skip_next || pragma == Pragma::kOff || read_otherwise(line) ||
                    (pragma == Pragma::kSkip && !comment_only);
        if (pragma == Pragma::kOff) off = true;
        if (pragma == Pragma::kOn) {
            keep = keep || off;
            off = false;
        }
        if (!tokens.empty()) skip_next = pragma == Pragma::kSkip && comment_only && !keep;
        if (keep) {
            settle(content_column(), false, false);
            write(i, raw_line(i), true);
            if (section == Section::kCode) follow_blocks(line, tokens, parts_of(tokens));
        } else if (tokens.empty()) {
            waiting_.push_back({i, true, {}, 0});
        } else if (comment_only) {
            int fallback = section == Section::kHeader || (outside_blocks() && kind_ == TextKind::kFile)
                               ? 0 : content_column();
            waiting_.push_back({i, false, tokens[0].text(line), fallback});
        } else {
            std::string_view comment = tokens.back().kind == TokenKind::kComment ? tokens.back().text(line) : std::string_view();
            if (section == Section::kHeader) {
                settle(0, false, false);
                write_line(i, 0, header_line(line, tokens), comment);
            } else {
                int column = 0;
                const std::vector<Part>& parts = parts_of(tokens);
                std::string_view code = code_line(line, tokens, parts, column);
                follow_blocks(line, tokens, parts);
                settle(column, !code.empty() && code[0] == '}', false);
                write_line(i, column, {code, {}, {}}, comment);
            }
        }
    }
    settle(content_column(), true, true);
    // A piece of a file ends as it ended: with or without a line end.
    if (kind_ == TextKind::kFragment && !lines_.text().empty() && lines_.text().back() != '\n' && last_written_ >= 0 &&
        !body_.empty() && body_.back() == '\n') {
        body_.pop_back();
        --ends_[static_cast<std::size_t>(last_written_)];
    }
    for (int dropped = last_written_ + 1; dropped < count; ++dropped)  // the dropped lines at the end
        ends_[static_cast<std::size_t>(dropped)] = body_.size();

    LaidOut laid;
    laid.text = std::move(body_);
    laid.ends = std::move(ends_);
    laid.new_physical = std::move(new_physical_);
    laid.program = kind_ == TextKind::kFile && !header_only_ && has_code_line_;
    laid.code_from = code_from_;
    laid.header_only = header_only_;
    index_lines(lines_, laid);
    return laid;
}

}  // namespace

LaidOut lay_out(const syntax::FileLines& lines, TextKind kind, int code_from) {
    return Walk(lines, kind, code_from).run();
}

LaidOut lay_out(std::string_view text, TextKind kind, int code_from) {
    syntax::FileLines lines(text);
    return lay_out(lines, kind, code_from);
}

std::string_view LaidOut::piece_of(int old_line) const {
    if (old_line < 0 || old_line >= static_cast<int>(new_physical.size()) ||
        new_physical[static_cast<std::size_t>(old_line)] < 0)
        return {};
    std::size_t begin = old_line > 0 ? ends[static_cast<std::size_t>(old_line) - 1] : 0;
    return std::string_view(text).substr(begin, ends[static_cast<std::size_t>(old_line)] - begin);
}

std::string_view LaidOut::line_of(int old_line) const {
    std::string_view line = piece_of(old_line);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    return syntax::line_without_end(line);
}

void index_lines(const syntax::FileLines& old_lines, LaidOut& laid) {
    int count = old_lines.count();
    // Each input line's pieces become the output line's pieces.
    auto pieces = [](std::string_view line) {
        return std::max<int>(1, static_cast<int>((line.size() + limits::kMaxLine - 1) / limits::kMaxLine));
    };
    int old_numbers = old_lines.first_compiler_line(count - 1) + pieces(old_lines.line(count - 1));
    laid.lines.new_line.assign(static_cast<std::size_t>(old_numbers) + 1, 0);
    // The compiler's number of the next output line, counted as its line numbering does.
    int number = 1;
    for (int i = 0; i < count && i < static_cast<int>(laid.new_physical.size()); ++i) {
        if (laid.new_physical[static_cast<std::size_t>(i)] < 0) continue;
        int from = old_lines.first_compiler_line(i);
        int to = i + 1 < count ? old_lines.first_compiler_line(i + 1) : from + pieces(old_lines.line(i));
        for (int n = from; n < to && static_cast<std::size_t>(n) < laid.lines.new_line.size(); ++n)
            laid.lines.new_line[static_cast<std::size_t>(n)] = number + (n - from);
        std::string_view piece = laid.piece_of(i);
        bool line_feed = !piece.empty() && piece.back() == '\n';
        std::size_t length = piece.size() - (line_feed ? 1 : 0);
        bool cr_lf = line_feed && length > 0 && piece[length - 1] == '\r';
        number += numbered_lines(length, cr_lf, LineReading::kSource);
    }
}

void keep_lines_outside(const syntax::FileLines& old_lines, LaidOut& laid, int first, int last) {
    std::string_view before = old_lines.text();
    std::string text;
    text.reserve(laid.text.size());
    std::vector<int> new_physical(laid.new_physical.size(), -1);
    std::vector<std::size_t> ends(laid.new_physical.size(), 0);
    int written = 0;
    for (int i = 0; i < static_cast<int>(new_physical.size()); ++i) {
        bool inside = i >= first && i <= last;
        std::string_view piece;
        if (inside) {
            piece = laid.piece_of(i);
        } else {
            std::size_t begin = old_lines.line_start(i), end = old_lines.line_start(i + 1);
            piece = before.substr(begin, end - begin);
        }
        // Outside, the empty piece behind a final line end is no line.
        bool kept = inside ? laid.new_physical[static_cast<std::size_t>(i)] >= 0 : !piece.empty();
        text += piece;
        ends[static_cast<std::size_t>(i)] = text.size();
        if (kept) new_physical[static_cast<std::size_t>(i)] = written++;
    }
    laid.text = std::move(text);
    laid.new_physical = std::move(new_physical);
    laid.ends = std::move(ends);
    index_lines(old_lines, laid);
}

}  // namespace zq1c::format

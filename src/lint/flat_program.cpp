// Splits the compile's preprocessed lines into statements, reads their tokens with the
// compiler's own readers of operators, names and numbers, and finds where the user wrote
// each of them.
#include "lint/flat_program.h"

#include <map>
#include <utility>

#include "base/char_class.h"
#include "compiler/expression_operators.h"
#include "compiler/operands.h"
#include "compiler/semicolon_label_split.h"
#include "language/comment_rule.h"
#include "language/line_numbering.h"
#include "language/line_text.h"

namespace zq1c::lint {

namespace {

// Turns the compile's statement lines into a flat list of statements with kinds, tokens and source
// columns. split_source_lines first cuts the sources into views; flatten then splits every
// compiled line, sorts each piece with kind_of, searches for it in its source line and reads its
// tokens, and at the end counts the uses of each name. The place functions convert these columns
// and lines into positions for findings. The line views point into the source texts, which must
// therefore outlive them, while statements and tokens keep text of their own.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// The offset of `needle` in `hay` from `from` on, letters compared without case; npos.
std::size_t find_ignoring_case(std::string_view hay, std::string_view needle, std::size_t from) {
    if (needle.empty() || needle.size() > hay.size()) return std::string_view::npos;
    // The sum is compared, not a difference, so a `from` near or beyond the end just ends the
    // search.
    for (std::size_t at = from; at + needle.size() <= hay.size(); ++at) {
        std::size_t k = 0;
        while (k < needle.size() && ascii_upper(hay[at + k]) == ascii_upper(needle[k])) ++k;
        if (k == needle.size()) return at;
    }
    return std::string_view::npos;
}

// The order of the tests matters. A parenthesis in front wins over an = inside it, DEF is kept
// from passing as an assignment because of its initialiser, and a text with a quote in it is not
// taken for an assignment, since its = may be part of the quoted words.
FlatKind kind_of(std::string_view text) {
    bool def = text.substr(0, 4) == "DEF ";
    if (!text.empty() && text.front() == '(') return FlatKind::kCondition;
    if (!def && text.find('=') != std::string_view::npos && text.find('"') == std::string_view::npos)
        return FlatKind::kAssignment;
    if (def) return FlatKind::kArray;
    if (!text.empty() && text.back() == ':') return FlatKind::kLabel;
    return FlatKind::kCommand;
}

// The names a quoted text's &references read: each runs to the next blank, comma or quote.
void read_text_references(std::string_view text, std::vector<std::string>& names) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') continue;
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '"') ++end;
        // Upper-cased so that a reference written as &speed is counted under SPEED.
        std::string name = upper_cased(text.substr(i + 1, end - i - 1));
        std::size_t bracket = name.find('[');
        if (bracket != std::string::npos) {
            std::string index = name.substr(bracket + 1);
            if (!index.empty() && index.back() == ']') index.pop_back();
            if (!index.empty()) names.push_back(index);
            name.resize(bracket);
        }
        if (!name.empty()) names.push_back(name);
        i = end;
    }
}

}  // namespace

// Lines count from 1. A position outside the sources, such as a negative file index, gives an
// empty view, so callers need no check of their own.
std::string_view SourceLines::line(int file_index, int line) const {
    if (file_index < 0 || file_index >= static_cast<int>(files.size()) || line < 1) return {};
    const std::vector<std::string_view>& file = files[static_cast<std::size_t>(file_index)];
    if (line > static_cast<int>(file.size())) return {};
    return file[static_cast<std::size_t>(line - 1)];
}

SourceLines split_source_lines(const SourceTexts& sources) {
    SourceLines lines;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        // A reference and not a copy, because the views stored below point into this text.
        const std::string& text = sources[index];
        std::vector<std::string_view> file;
        // The compile reads pieces of at most a line's length, each piece a numbered line.
        std::size_t pos = 0;
        while (pos < text.size()) {
            Piece piece = find_piece(text.data(), text.size(), pos);
            std::string_view line(text.data() + pos, piece.length);
            line = read_text(line);  // the bytes behind a NUL or a last carriage return are no code
            file.push_back(line);
            // Moves on by the piece's length, not the line's, which read_text may have shortened;
            // otherwise the cut-off bytes would come back as a line and shift all later line
            // numbers.
            pos += piece.length + (piece.line_feed ? 1 : 0);
        }
        lines.files.push_back(std::move(file));
    }
    return lines;
}

std::vector<Token> read_tokens(std::string_view text) {
    std::vector<Token> tokens;
    std::string copy(text);  // the readers read C strings
    const char* base = copy.c_str();
    // Decides how a character is read that can be either kind of operator: in A - -B the first
    // minus comes where an operator is due, the second where an operand is.
    bool operand_due = true;
    std::size_t i = 0;
    while (i < copy.size()) {
        if (is_blank(copy[i])) { ++i; continue; }
        Token token;
        token.begin = static_cast<int>(i);
        const char* at = base + i;
        std::size_t length = 1;
        if (*at == '"') {
            std::size_t close = copy.find('"', i + 1);
            // A quoted text is one token including its quotes, so nothing inside it is taken for a
            // name. Without a closing quote it runs to the end.
            length = (close == std::string::npos ? copy.size() : close + 1) - i;
            token.kind = TokenKind::kOther;
        } else if (operand_due) {
            std::uint8_t code = 0;
            ZInt value = 0;
            const char* end = nullptr;
            int name_length = 0;
            // An opening parenthesis or a prefix operator leaves the operand due; only a number or
            // a name satisfies it.
            if (*at == '(') {
                token.kind = TokenKind::kOpen;
            } else if (read_unary_operator(at, &code)) {
                token.kind = TokenKind::kPrefix;
                token.code = code;
            } else if (parse_number(at, &value, &end) == NumberResult::kOk) {
                token.kind = TokenKind::kNumber;
                token.value = value;
                length = static_cast<std::size_t>(end - at);
                operand_due = false;
            } else if ((name_length = scan_name(at)) > 0) {
                token.kind = TokenKind::kName;
                length = static_cast<std::size_t>(name_length);
                operand_due = false;
            }
        } else {
            OperatorToken op;
            if (*at == '[') {
                // An index starts a new expression, so an operand is due behind the bracket. The
                // closing bracket and parenthesis leave the flag false, because an operator may
                // follow them.
                token.kind = TokenKind::kOpenBracket;
                operand_due = true;
            } else if (*at == ']') {
                token.kind = TokenKind::kCloseBracket;
            } else if (*at == ')') {
                token.kind = TokenKind::kClose;
            } else if (read_binary_operator(at, &op)) {
                token.kind = TokenKind::kBinary;
                token.code = op.code;
                length = static_cast<std::size_t>(op.length);
                operand_due = true;
            } else {
                // Nothing is consumed here: the same character is read again as an operand. The
                // loop still moves on, since the operand branch takes at least one character. In
                // the operands A B, the B is no operator and becomes a name this way.
                operand_due = true;  // the next operand of a command, behind a blank
                continue;
            }
        }
        // Guards the loop against standing still on a reader that reports a length of 0.
        if (length == 0) length = 1;
        token.end = static_cast<int>(i + length);
        token.text = copy.substr(i, length);
        tokens.push_back(std::move(token));
        i += length;
    }
    return tokens;
}

FlatProgram flatten(const Result& result, const SourceLines& lines) {
    FlatProgram program;
    std::map<std::pair<int, int>, std::size_t> cursors;  // per source line: where to search on
    for (const Statement& line : result.statements) {
        // The pieces are views into this copy, which lasts for one turn of the loop; a statement
        // therefore stores its text as a string.
        std::string buffer = line.text;
        const char* cursor = buffer.c_str();
        while (*cursor) {
            std::string_view piece;
            const char* next = next_statement(cursor, piece);
            if (!next) break;
            cursor = next;
            piece = without_trailing_blanks(piece);
            if (piece.empty()) continue;
            FlatStatement statement;
            statement.text = std::string(piece);
            statement.kind = kind_of(piece);
            statement.file_index = line.file_index;
            statement.line = line.line;
            statement.address = line.address;
            std::string_view code = code_of_text(lines.line(line.file_index, line.line));
            // A reference, so that a match moves the stored position forward. With X=1 twice on a
            // source line, the first is found at offset 0 and the second is searched from offset
            // 3, and each gets its own column.
            std::size_t& from = cursors[{line.file_index, line.line}];
            std::size_t at = find_ignoring_case(code, piece, from);
            // Columns count from 1. A piece that is not found in its source line, such as one a
            // macro or a call produced, keeps the default column.
            if (at != std::string_view::npos) {
                statement.column = static_cast<int>(at) + 1;
                from = at + piece.size();
            } else if (statement.kind == FlatKind::kCondition && piece.size() > 2 && piece.back() == ')') {
                // IF X>1: T and FOR(...;X<3;...) write the condition without its parentheses.
                std::string_view inner = piece.substr(1, piece.size() - 2);
                at = find_ignoring_case(code, inner, from);
                // The column stands for the parenthesis that the source does not have. In IF X>1
                // the inner text is at offset 3, so the column is 3, and X at offset 1 of the
                // statement lands on column 4, where it is written. Offset 0 would leave no column
                // for the parenthesis.
                if (at != std::string_view::npos && at > 0) {
                    statement.column = static_cast<int>(at);  // offset 1 is the inner text
                    from = at + inner.size();
                }
            }
            switch (statement.kind) {
            case FlatKind::kLabel:
                statement.word = statement.text.substr(0, statement.text.size() - 1);
                break;
            case FlatKind::kCondition:
            case FlatKind::kAssignment:
                statement.tokens = read_tokens(statement.text);
                break;
            case FlatKind::kArray: {
                std::size_t close = statement.text.find(']');
                if (close != std::string::npos) {
                    // Reading starts behind the first closing bracket, so the array's own name and
                    // its size are not among the tokens and do not count as uses.
                    statement.tokens = read_tokens(std::string_view(statement.text).substr(close + 1));
                    for (Token& token : statement.tokens) {
                        // Token offsets are relative to the part that was read and are moved back
                        // to the whole statement, as place_in_statement expects.
                        token.begin += static_cast<int>(close + 1);
                        token.end += static_cast<int>(close + 1);
                    }
                }
                // A text initialiser ('abc' or "abc") holds no names; a character literal
                // among the elements of a list is a number.
                std::size_t equals = statement.text.find('=', close == std::string::npos ? 0 : close);
                std::size_t first = equals == std::string::npos ? equals : statement.text.find_first_not_of(" \t", equals + 1);
                if (first != std::string::npos && (statement.text[first] == '"' || statement.text[first] == '\''))
                    statement.tokens.clear();
                break;
            }
            case FlatKind::kCommand: {
                std::size_t blank = statement.text.find_first_of(" \t");
                // Without a blank the whole statement is the word, and there are no operands to
                // read.
                statement.word = statement.text.substr(0, blank);
                if (blank != std::string::npos) {
                    std::string_view operands = std::string_view(statement.text).substr(blank);
                    statement.tokens = read_tokens(operands);
                    for (Token& token : statement.tokens) {
                        token.begin += static_cast<int>(blank);
                        token.end += static_cast<int>(blank);
                        // The references are gathered for commands only; quoted texts in other
                        // statements leave the list empty.
                        if (token.text.size() > 1 && token.text.front() == '"')
                            read_text_references(token.text, statement.text_references);
                    }
                }
                break;
            }
            }
            program.statements.push_back(std::move(statement));
        }
    }
    for (const FlatStatement& statement : program.statements) {
        // A plain assignment's target is not a use, but V on the right of V = V + 1 is. A label's
        // definition has no tokens and adds nothing, so its count comes from the operands and
        // references that name it.
        bool assigns = statement.kind == FlatKind::kAssignment && statement.tokens.size() > 1 &&
                       statement.tokens[0].kind == TokenKind::kName &&
                       statement.tokens[1].kind == TokenKind::kBinary &&
                       statement.tokens[1].code == operator_code::kAssign;
        for (std::size_t k = 0; k < statement.tokens.size(); ++k)
            if (statement.tokens[k].kind == TokenKind::kName && !(assigns && k == 0))
                ++program.uses[statement.tokens[k].text];
        for (const std::string& name : statement.text_references) ++program.uses[name];
    }
    return program;
}

// `at` is an offset from 0 within the statement, and the end column is the one behind the last
// character: column 5 with offset 2 and length 3 covers 7 up to 10. Meaningful only for a
// statement that was found in the source.
Place place_in_statement(const Result& result, const FlatStatement& statement, int at, int length) {
    Place place;
    place.file_index = statement.file_index;
    if (statement.file_index >= 0 && statement.file_index < static_cast<int>(result.file_names.size()))
        place.file = result.file_names[static_cast<std::size_t>(statement.file_index)];
    place.line = statement.line;
    place.column = statement.column + at;
    place.end_column = place.column + length;
    return place;
}

Place place_of_line(const Result& result, const SourceLines& lines, int file_index, int line) {
    Place place;
    place.file_index = file_index;
    if (file_index >= 0 && file_index < static_cast<int>(result.file_names.size()))
        place.file = result.file_names[static_cast<std::size_t>(file_index)];
    place.line = line;
    std::string_view text = lines.line(file_index, line);
    std::string_view code = trimmed(code_of_text(text));
    // The difference of the two pointers is the number of leading blanks, which works only while
    // code_of_text and trimmed return views into the same line. Three blanks give column 4; a line
    // without code gives an empty range at column 1.
    place.column = code.empty() ? 1 : static_cast<int>(code.data() - text.data()) + 1;
    place.end_column = place.column + static_cast<int>(code.size());
    return place;
}

Place place_of_text(const Result& result, const SourceLines& lines, int file_index, int line,
                    std::string_view text) {
    Place place = place_of_line(result, lines, file_index, line);
    std::string_view source = code_of_text(lines.line(file_index, line));
    // Takes the first occurrence in the line's code, whatever its case. If the text is not there,
    // the place keeps the whole line's range, so a finding still points somewhere useful.
    std::size_t at = find_ignoring_case(source, text, 0);
    if (at != std::string_view::npos) {
        place.column = static_cast<int>(at) + 1;
        place.end_column = place.column + static_cast<int>(text.size());
    }
    return place;
}

}  // namespace zq1c::lint

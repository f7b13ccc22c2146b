// Both texts are read by the shared scanner, each line in the section it stood in.
#include "format/token_proof.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/char_class.h"
#include "syntax/file_lines.h"
#include "syntax/line_scanner.h"

namespace zq1c::format {
namespace {

using syntax::Token;

struct Piece {
    syntax::TokenKind kind;
    std::string_view text;
    bool operator==(const Piece& other) const { return kind == other.kind && text == other.text; }
};

std::vector<Piece> pieces(std::string_view line, syntax::Section section) {
    std::vector<Piece> out;
    for (const Token& token : syntax::scan_line(line, section)) out.push_back({token.kind, token.text(line)});
    return out;
}

}  // namespace

TokenProof prove_tokens(const syntax::FileLines& old_lines, const LaidOut& laid) {
    for (int i = 0; i < old_lines.count(); ++i) {
        syntax::Section section = laid.header_only || i < laid.code_from ? syntax::Section::kHeader
                                                                          : syntax::Section::kCode;
        bool kept = i < static_cast<int>(laid.new_physical.size()) && laid.new_physical[static_cast<std::size_t>(i)] >= 0;
        std::string_view new_line = laid.line_of(i);
        if (kept && old_lines.line(i) == new_line) continue;  // a line kept as it was
        std::vector<Piece> old_pieces = pieces(old_lines.line(i), section);
        std::vector<Piece> new_pieces;
        if (kept) new_pieces = pieces(new_line, section);
        if (old_pieces != new_pieces) return {false, i + 1};
    }
    return {};
}

TokenProof prove_comments(const syntax::FileLines& old_lines, const LaidOut& laid) {
    using Comment = std::pair<std::string_view, int>;
    std::vector<Comment> old_comments, new_comments;
    for (int i = 0; i < old_lines.count(); ++i) {
        bool kept = i < static_cast<int>(laid.new_physical.size()) && laid.new_physical[static_cast<std::size_t>(i)] >= 0;
        std::string_view old_line = old_lines.line(i);
        std::string_view new_line = laid.line_of(i);
        if (kept && old_line == new_line) continue;
        // Only the blanks in front changed (the line's start counts as a blank): every
        // character behind them has the same neighbour, so the comment begins at the same
        // character in both.
        if (kept && old_line.substr(skip_blanks(old_line)) == new_line.substr(skip_blanks(new_line))) continue;
        std::string_view old_comment = syntax::comment_of(old_line), new_comment = syntax::comment_of(new_line);
        if (old_comment == new_comment) continue;  // the comment stayed on its line
        if (!old_comment.empty()) old_comments.push_back({old_comment, i + 1});
        if (!new_comment.empty()) new_comments.push_back({new_comment, i + 1});
    }
    auto by_text = [](const Comment& a, const Comment& b) { return a.first < b.first; };
    std::stable_sort(old_comments.begin(), old_comments.end(), by_text);
    std::stable_sort(new_comments.begin(), new_comments.end(), by_text);
    for (std::size_t k = 0; k < std::max(old_comments.size(), new_comments.size()); ++k) {
        if (k >= old_comments.size() || k >= new_comments.size() || old_comments[k].first != new_comments[k].first)
            return {false, k < old_comments.size() ? old_comments[k].second : new_comments[k].second};
    }
    return {};
}

}  // namespace zq1c::format

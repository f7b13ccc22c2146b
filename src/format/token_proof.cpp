// Both texts are read by the shared scanner, each line in the section it stood in.
#include "format/token_proof.h"

#include <algorithm>
#include <string>
#include <vector>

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

TokenProof prove_tokens(std::string_view before, std::string_view after, const LaidOut& laid) {
    syntax::FileLines old_lines(before), new_lines(after);
    for (int i = 0; i < old_lines.count(); ++i) {
        syntax::Section section = laid.header_only || i < laid.code_from ? syntax::Section::kHeader
                                                                          : syntax::Section::kCode;
        int target = i < static_cast<int>(laid.new_physical.size()) ? laid.new_physical[static_cast<std::size_t>(i)] : -1;
        std::vector<Piece> old_pieces = pieces(old_lines.line(i), section);
        std::vector<Piece> new_pieces;
        if (target >= 0) new_pieces = pieces(new_lines.line(target), section);
        if (old_pieces != new_pieces) return {false, i + 1};
    }
    return {};
}

TokenProof prove_comments(std::string_view before, std::string_view after) {
    auto comments = [](std::string_view text) {
        std::vector<std::pair<std::string_view, int>> found;
        syntax::FileLines lines(text);
        for (int i = 0; i < lines.count(); ++i) {
            std::string_view line = lines.line(i);
            std::size_t begin = syntax::comment_begin(line);
            if (begin < line.size()) found.push_back({line.substr(begin), i + 1});
        }
        return found;
    };
    auto old_comments = comments(before), new_comments = comments(after);
    auto by_text = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::vector<std::pair<std::string_view, int>> sorted_old = old_comments, sorted_new = new_comments;
    std::stable_sort(sorted_old.begin(), sorted_old.end(), by_text);
    std::stable_sort(sorted_new.begin(), sorted_new.end(), by_text);
    for (std::size_t k = 0; k < std::max(sorted_old.size(), sorted_new.size()); ++k) {
        if (k >= sorted_old.size() || k >= sorted_new.size() || sorted_old[k].first != sorted_new[k].first)
            return {false, k < sorted_old.size() ? sorted_old[k].second : 0};
    }
    return {};
}

}  // namespace zq1c::format

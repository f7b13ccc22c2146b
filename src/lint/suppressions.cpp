// Reads the suppression comments of every file and filters the findings by them.
#include "lint/suppressions.h"

#include <string>

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "language/warnings.h"

namespace zq1c::lint {

namespace {

// Turns directive comments into ranges of lines with warning codes, drops the findings inside
// them, and reports the codes that dropped nothing. read_suppressions walks the lines of each file
// and has read_directive parse the comments; a region stays open until a matching end cuts it
// short. apply_suppressions then makes two passes that share the used flags: the first filters the
// findings and sets the flags, the second reads them, so it has to come last.
enum class Scope { kLine, kRegionStart, kRegionEnd, kFile };

struct Suppression {
    Scope scope;
    int file = 0;
    int line = 0;          // the comment's line
    int first = 0, last = 0;  // the lines it covers
    int column = 0, end_column = 0;
    std::vector<int> codes;
    // Runs parallel to codes, so that of two codes in one comment the one that silenced nothing
    // can be reported alone.
    std::vector<bool> used;
};

// Returns false for an ordinary comment and also for a directive with an unknown word, an unknown
// code or no code. codes may then be partly filled, so the caller must drop it.
bool read_directive(std::string_view comment, Scope& scope, std::vector<int>& codes) {
    while (!comment.empty() && (comment.front() == '/' || comment.front() == '%' || is_blank(comment.front())))
        comment.remove_prefix(1);
    constexpr std::string_view kPrefix = "zq1:";
    if (comment.substr(0, kPrefix.size()) != kPrefix) return false;
    comment.remove_prefix(kPrefix.size());
    std::size_t word_end = comment.find_first_of(" \t");
    std::string_view word = comment.substr(0, word_end);
    if (word == "ignore") scope = Scope::kLine;
    else if (word == "disable") scope = Scope::kRegionStart;
    else if (word == "enable") scope = Scope::kRegionEnd;
    else if (word == "file-ignore") scope = Scope::kFile;
    else return false;
    std::string_view rest = word_end == std::string_view::npos ? std::string_view() : comment.substr(word_end);
    // The reason is cut off before the codes are split, else its words would be looked up as codes
    // and void the directive.
    std::size_t reason = rest.find("--");
    if (reason != std::string_view::npos) rest = rest.substr(0, reason);
    std::string code;
    // Runs one step past the end with an added blank, which flushes the last code: in " W104,W105"
    // the comma stores the first and k = 10 the second.
    for (std::size_t k = 0; k <= rest.size(); ++k) {
        char c = k < rest.size() ? rest[k] : ' ';
        if (c == ',' || is_blank(c)) {
            if (!code.empty()) {
                const WarningEntry* entry = find_warning_code(code);
                if (!entry) return false;
                codes.push_back(entry->number);
            }
            code.clear();
        } else {
            code += c;
        }
    }
    return !codes.empty();
}

std::vector<Suppression> read_suppressions(const Context& context) {
    std::vector<Suppression> out;
    const auto& files = context.lines.files;
    for (std::size_t file = 0; file < files.size(); ++file) {
        // Indexes rather than pointers, as out may move its elements when it grows.
        std::vector<std::size_t> open;  // regions not yet closed, by index into out
        for (std::size_t index = 0; index < files[file].size(); ++index) {
            std::string_view text = files[file][index];
            std::size_t cut = comment_start(text);
            if (cut >= text.size()) continue;
            Suppression s;
            if (!read_directive(text.substr(cut), s.scope, s.codes)) continue;
            s.file = static_cast<int>(file);
            s.line = static_cast<int>(index) + 1;
            std::size_t start = text.find_first_not_of(" \t", cut);
            s.column = static_cast<int>(start) + 1;
            s.end_column = static_cast<int>(text.size()) + 1;
            s.used.assign(s.codes.size(), false);
            bool trailing = !code_of_text(text).empty();
            switch (s.scope) {
            case Scope::kLine: {
                std::size_t target = index;
                // Steps over lines without code, so stacked comments reach the same line: from
                // index 4 with the next code at index 6, first and last become 7. With no code
                // left, they lie one past the file's last line.
                if (!trailing)
                    do ++target;
                    while (target < files[file].size() && code_of_text(files[file][target]).empty());
                s.first = s.last = static_cast<int>(target) + 1;
                break;
            }
            case Scope::kRegionStart:
                s.first = s.line;
                s.last = static_cast<int>(files[file].size());
                open.push_back(out.size());
                break;
            case Scope::kRegionEnd:
                for (std::size_t k = open.size(); k-- > 0;) {
                    Suppression& region = out[open[k]];
                    // The innermost region is tried first, and the codes must be equal in order
                    // too: an enable of W104 does not close a disable of W104, W105.
                    if (region.codes == s.codes) {
                        region.last = s.line;
                        open.erase(open.begin() + static_cast<long>(k));
                        break;
                    }
                }
                continue;  // an end silences nothing of its own
            case Scope::kFile:
                s.first = 1;
                s.last = static_cast<int>(files[file].size());
                break;
            }
            out.push_back(std::move(s));
        }
    }
    return out;
}

}  // namespace

void apply_suppressions(Context& context, const std::vector<bool>& ran) {
    std::vector<Suppression> suppressions = read_suppressions(context);
    std::vector<Finding> kept;
    for (Finding& finding : context.findings) {
        bool silenced = false;
        // There is no early exit: each suppression that covers the finding counts as used, even if
        // another one has silenced it already.
        for (Suppression& s : suppressions) {
            if (s.file != finding.place.file_index || finding.place.line < s.first || finding.place.line > s.last)
                continue;
            for (std::size_t k = 0; k < s.codes.size(); ++k)
                if (s.codes[k] == finding.number) {
                    s.used[k] = true;
                    silenced = true;
                }
        }
        if (!silenced) kept.push_back(std::move(finding));
    }
    context.findings = std::move(kept);
    for (const Suppression& s : suppressions)
        for (std::size_t k = 0; k < s.codes.size(); ++k) {
            // A check that did not run had no chance to use its suppression, so that one is not
            // reported. ran is indexed by warning number and must reach each code looked up here.
            if (s.used[k] || !ran[static_cast<std::size_t>(s.codes[k])]) continue;
            Place place = place_of_line(context.result, context.lines, s.file, s.line);
            place.column = s.column;
            place.end_column = s.end_column;
            context.report(warning::kUnusedSuppression, place,
                           "the suppression of " + warning_code(s.codes[k]) +
                               " silences nothing; remove it or move it to the line it is meant for");
        }
}

}  // namespace zq1c::lint

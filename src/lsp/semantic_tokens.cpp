// Tokens of the lines, names coloured by their kind in the compile.
#include "lsp/semantic_tokens.h"

#include <unordered_map>

#include "base/char_class.h"
#include "lsp/language_facts.h"
#include "lsp/program_names.h"
#include "lsp/program_words.h"
#include "lsp/source_words.h"

using namespace zq1c;

namespace lsp {
namespace {

struct Kind {
    SemanticType type;
    unsigned modifiers;
};

// Each name once, as the compiles know it: the latest first, the last good one for the
// names a compile that stopped early did not reach.
class NameKinds {
public:
    NameKinds(const Analysis* latest, const Analysis* last_good) {
        for (const zq1c::Name& name : predefined_names()) {
            bool reg = is_register(name);
            unsigned readonly = !reg || name.kind != NameKind::kVariable ? kModifierReadonly : 0;
            kinds_[name.name] = {reg ? SemanticType::kRegister : SemanticType::kVariable,
                                 readonly | kModifierDefaultLibrary};
        }
        for (const Analysis* analysis : {last_good, latest}) {
            if (!analysis) continue;
            for (const zq1c::Name& name : analysis->result.names)
                if (name.file_index >= 0) kinds_[name.name] = kind_of(*analysis, name);
        }
    }
    Kind find(const std::string& name) const {
        auto found = kinds_.find(name);
        return found == kinds_.end() ? Kind{SemanticType::kVariable, 0} : found->second;
    }

private:
    static Kind kind_of(const Analysis& analysis, const zq1c::Name& name) {
        switch (name.kind) {
        case NameKind::kArray: return {SemanticType::kArray, 0};
        case NameKind::kLabel:
            return {is_function(analysis, name) ? SemanticType::kFunction : SemanticType::kLabel, 0};
        case NameKind::kUnresolved: return {SemanticType::kLabel, 0};  // read before it is defined
        default: return {SemanticType::kVariable, 0};
        }
    }
    std::unordered_map<std::string, Kind> kinds_;
};

Kind token_kind(const SourceToken& token, std::string_view line, const NameKinds& names) {
    switch (token.kind) {
    case TokenKind::kName: return names.find(upper_cased(line.substr(token.begin, token.end - token.begin)));
    case TokenKind::kTextReference: return {SemanticType::kTextReference, 0};
    case TokenKind::kMacro: return {SemanticType::kMacro, 0};
    case TokenKind::kParameter: return {SemanticType::kParameter, 0};
    case TokenKind::kInclude: return {SemanticType::kString, 0};
    case TokenKind::kCommand: return {SemanticType::kCommand, 0};
    case TokenKind::kStructure: return {SemanticType::kKeyword, 0};
    case TokenKind::kNumber: return {SemanticType::kNumber, 0};
    case TokenKind::kText: return {SemanticType::kString, 0};
    case TokenKind::kComment: return {SemanticType::kComment, 0};
    }
    return {SemanticType::kVariable, 0};
}

}  // namespace

std::vector<SemanticToken> semantic_tokens(const Document& document, const Analysis* analysis,
                                           const Analysis* last_good, std::optional<std::pair<int, int>> lines) {
    std::vector<SemanticToken> out;
    if (!analysis) return out;
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    if (indexes.empty()) return out;
    const SourceFile& file = *analysis->files[static_cast<std::size_t>(indexes.front())];
    int code_from = code_starts(*analysis)[static_cast<std::size_t>(indexes.front())];
    NameKinds names(analysis, last_good);
    int first = lines ? std::max(lines->first, 0) : 0;
    int last = lines ? std::min(lines->second, file.lines.count() - 1) : file.lines.count() - 1;
    std::vector<SourceToken> tokens;
    for (int index = first; index <= last; ++index) {
        std::string_view line = file.lines.line(index);
        tokens.clear();
        line_tokens(line, index >= code_from, tokens);
        for (const SourceToken& token : tokens) {
            Kind kind = token_kind(token, line, names);
            int start = column_of_byte(line, token.begin);
            int length = column_of_byte(line, token.end) - start;
            out.push_back({index, start, length, kind.type, kind.modifiers});
        }
    }
    return out;
}

}  // namespace lsp

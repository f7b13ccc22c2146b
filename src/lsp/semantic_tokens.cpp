// Tokens of the lines, names coloured by their kind in the compile.
#include "lsp/semantic_tokens.h"

#include <unordered_map>

#include "base/char_class.h"
#include "lsp/language_facts.h"
#include "lsp/program_names.h"
#include "syntax/line_scanner.h"
#include "lsp/word_index.h"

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

// The colour of a token; false for the operators and punctuation, which get none.
bool token_kind(const syntax::Token& token, std::string_view line, const NameKinds& names, Kind& out) {
    using syntax::TokenKind;
    switch (token.kind) {
    case TokenKind::kName:
    case TokenKind::kLabel: out = names.find(upper_cased(token.text(line))); return true;
    case TokenKind::kReference: out = {SemanticType::kTextReference, 0}; return true;
    case TokenKind::kMacroUse:
    case TokenKind::kMacroDefinition: out = {SemanticType::kMacro, 0}; return true;
    case TokenKind::kParameter: out = {SemanticType::kParameter, 0}; return true;
    case TokenKind::kInclude:
    case TokenKind::kText: out = {SemanticType::kString, 0}; return true;
    case TokenKind::kCommand: out = {SemanticType::kCommand, 0}; return true;
    case TokenKind::kStructure:
    case TokenKind::kDirective: out = {SemanticType::kKeyword, 0}; return true;
    case TokenKind::kNumber: out = {SemanticType::kNumber, 0}; return true;
    case TokenKind::kComment: out = {SemanticType::kComment, 0}; return true;
    // Bytes the compiler never reads get no colour: they may run over several of the
    // editor's lines, which a token may not.
    case TokenKind::kUnread:
    default: return false;
    }
}

// A macro is coloured from its name on, the '@' left to the operators.
std::size_t coloured_begin(const syntax::Token& token) {
    bool macro = token.kind == syntax::TokenKind::kMacroUse || token.kind == syntax::TokenKind::kMacroDefinition;
    return macro ? token.begin + 1 : token.begin;
}

}  // namespace

std::vector<SemanticToken> semantic_tokens(const Document& document, const ProgramModel& model,
                                           std::optional<std::pair<int, int>> lines) {
    const Analysis* analysis = model.latest();
    const Analysis* last_good = model.last_good();
    std::vector<SemanticToken> out;
    if (!analysis) return out;
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    if (indexes.empty()) return out;
    const SourceFile& file = *analysis->files[static_cast<std::size_t>(indexes.front())];
    int code_from = analysis->code_from(indexes.front());
    NameKinds names(analysis, last_good);
    int first = lines ? std::max(lines->first, 0) : 0;
    int last = lines ? std::min(lines->second, file.lines.count() - 1) : file.lines.count() - 1;
    std::vector<syntax::Token> tokens;
    syntax::LineScanner scanner;
    ColumnCursor columns;
    for (int index = first; index <= last; ++index) {
        std::string_view line = file.lines.line(index);
        tokens.clear();
        scanner.scan(line, index >= code_from ? syntax::Section::kCode : syntax::Section::kHeader, tokens);
        for (const syntax::Token& token : tokens) {
            Kind kind;
            if (!token_kind(token, line, names, kind) || coloured_begin(token) >= token.end) continue;
            int start = columns.column_of(line, coloured_begin(token));
            int length = columns.column_of(line, token.end) - start;
            out.push_back({index, start, length, kind.type, kind.modifiers});
        }
    }
    return out;
}

}  // namespace lsp

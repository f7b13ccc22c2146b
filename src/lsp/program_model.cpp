// The model's indexes, built on first use.
#include "lsp/program_model.h"

namespace lsp {

ProgramModel::ProgramModel(std::shared_ptr<const Analysis> latest, std::shared_ptr<const Analysis> last_good)
    : latest_owned_(std::move(latest)), last_good_owned_(std::move(last_good)),
      latest_(latest_owned_.get()), last_good_(last_good_owned_.get()) {}

ProgramModel::ProgramModel(const Analysis* latest, const Analysis* last_good)
    : latest_(latest), last_good_(last_good) {}

// In the order of trust, the first entry of a name kept: the latest compile's defined
// names, the last good one's, then the names that nothing defines.
void ProgramModel::build_names() const {
    Indexes& index = *indexes_;
    index.names_built = true;
    for (const Analysis* analysis : {latest_, last_good_}) {
        if (!analysis) continue;
        for (const zq1c::Name& entry : analysis->result.names)
            if (entry.kind != zq1c::NameKind::kUnresolved) index.names.emplace(entry.name, FoundName{&entry, analysis});
    }
    if (latest_)
        for (const zq1c::Name& entry : latest_->result.names)
            index.names.emplace(entry.name, FoundName{&entry, latest_});
}

FoundName ProgramModel::find_name(std::string_view name) const {
    if (!indexes_->names_built) build_names();
    auto found = indexes_->names.find(std::string(name));
    return found == indexes_->names.end() ? FoundName{} : found->second;
}

FoundMacro ProgramModel::find_macro(std::string_view name) const {
    for (const Analysis* analysis : {latest_, last_good_}) {
        if (!analysis) continue;
        for (const zq1c::Macro& macro : analysis->result.macros)
            if (macro.name == name) return {&macro, analysis};
    }
    return {};
}

const std::vector<FileWords>& ProgramModel::words() const {
    if (!indexes_->words_built && latest_) indexes_->words = program_words(*latest_);
    indexes_->words_built = true;
    return indexes_->words;
}

}  // namespace lsp

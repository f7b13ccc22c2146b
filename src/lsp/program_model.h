// What the features know of a document's program: the latest compile and the last good
// one (either may be missing), the words of its files and its names, looked up once
// per compile. Every feature receives this model, and none re-reads what it holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lsp/program_analysis.h"
#include "lsp/program_names.h"
#include "lsp/word_index.h"

namespace lsp {

class ProgramModel {
public:
    ProgramModel() = default;
    ProgramModel(std::shared_ptr<const Analysis> latest, std::shared_ptr<const Analysis> last_good);
    // For tests and callers that own the compiles themselves: they must outlive the model.
    ProgramModel(const Analysis* latest, const Analysis* last_good);

    const Analysis* latest() const { return latest_; }
    const Analysis* last_good() const { return last_good_; }

    // A name or macro: the latest compile first, then the last good one (a compile that
    // stopped early knows fewer names); a name nothing defines as the latest has it.
    FoundName find_name(std::string_view name) const;
    FoundMacro find_macro(std::string_view name) const;

    // The words of every file of the latest compile, each file once; empty without one.
    const std::vector<FileWords>& words() const;

private:
    struct Indexes {
        std::unordered_map<std::string, FoundName> names;
        bool names_built = false;
        std::vector<FileWords> words;
        bool words_built = false;
    };
    void build_names() const;

    std::shared_ptr<const Analysis> latest_owned_, last_good_owned_;
    const Analysis* latest_ = nullptr;
    const Analysis* last_good_ = nullptr;
    // Built on first use and kept with the model, which lives as long as its compile.
    std::shared_ptr<Indexes> indexes_ = std::make_shared<Indexes>();
};

}  // namespace lsp

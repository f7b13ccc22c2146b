// The module's reading of the files a compile was handed: each file's lines and where
// its code begins, as the compile walked them, and the word at a place. What the page
// asks about source text (module_source.h) is answered on this reading.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "module_source.h"
#include "syntax/file_lines.h"
#include "syntax/token.h"
#include "syntax/words.h"

namespace playground {

std::string upper(std::string text);

// The files handed in, read as the compile read them: for each, its lines and the line
// where its code begins. Files of the compile are walked together, so that an include
// file read in the header section has header lines; the others stand alone.
struct ReadFiles {
    std::vector<std::unique_ptr<zq1c::syntax::FileLines>> lines;  // by file handed in
    std::vector<int> code_from;

    explicit ReadFiles(const SourceModel& model);
    // The file handed in under `name` (spelt in any way the disk would take), or -1.
    static int index_of(const SourceModel& model, const std::string& name);
    zq1c::syntax::Section section(std::size_t file, int line_index) const {
        return line_index < code_from[file] ? zq1c::syntax::Section::kHeader : zq1c::syntax::Section::kCode;
    }
};

// The word at a place of a file handed in, with its line; kNone where the file or line
// is not there.
struct PlaceWord {
    zq1c::syntax::Word word;
    std::string_view line;
};

// The text of the place's line (the editor's when the place carries it) and its section;
// false where the file is not there.
bool line_of(const SourceModel& model, const ReadFiles& read, const Place& place, std::string_view& text,
             zq1c::syntax::Section& section);
PlaceWord word_at_place(const SourceModel& model, const ReadFiles& read, const Place& place);

// The name or macro of the compile spelt `word` in any case; null when there is none.
const zq1c::Name* name_called(const SourceModel& model, const std::string& word);
const zq1c::Macro* macro_called(const SourceModel& model, const std::string& word);

}  // namespace playground

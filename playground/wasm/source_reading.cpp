// The module's reading of the files a compile was handed.
#include "source_reading.h"

#include <algorithm>
#include <cctype>

#include "memory_files.h"
#include "syntax/program_structure.h"

namespace playground {

using zq1c::syntax::FileLines;
using zq1c::syntax::Section;

std::string upper(std::string text) {
    // The cast matters for bytes above 127: toupper is undefined for a negative char other than
    // EOF.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Works in two passes: the files the compile reached are linked and walked together, then each
// file left over is walked alone, so that code_from has an entry for every file handed in.
ReadFiles::ReadFiles(const SourceModel& model) {
    for (const auto& file : model.files) lines.push_back(std::make_unique<FileLines>(file.second));
    code_from.assign(model.files.size(), 0);
    std::vector<int> handed_of_compiled;  // by the compile's file index
    std::vector<zq1c::syntax::ProgramFile> compiled;
    for (const std::string& name : model.file_names) {
        int handed = index_of(model, name);
        // Stopping here, not skipping, keeps handed_of_compiled and compiled in step with the
        // compile's own file indexes.
        if (handed < 0) break;  // the walk stops at a file it cannot read
        handed_of_compiled.push_back(handed);
        compiled.push_back({lines[static_cast<std::size_t>(handed)].get()});
    }
    std::vector<bool> walked(model.files.size(), false);
    if (!compiled.empty()) {
        zq1c::syntax::link_includes(compiled);
        std::vector<int> starts = zq1c::syntax::code_starts(compiled);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            auto handed = static_cast<std::size_t>(handed_of_compiled[i]);
            // One file can stand behind several of the compile's entries; the first one decides
            // where its code begins, and later ones change nothing.
            if (!walked[handed]) code_from[handed] = starts[i];
            walked[handed] = true;
        }
    }
    for (std::size_t i = 0; i < model.files.size(); ++i) {
        if (walked[i]) continue;
        std::vector<zq1c::syntax::ProgramFile> alone = {{lines[i].get()}};
        code_from[i] = zq1c::syntax::code_starts(alone)[0];
    }
}

int ReadFiles::index_of(const SourceModel& model, const std::string& name) {
    std::string wanted = normal_name(name);
    for (std::size_t i = 0; i < model.files.size(); ++i)
        if (normal_name(model.files[i].first) == wanted) return static_cast<int>(i);
    return -1;
}

bool line_of(const SourceModel& model, const ReadFiles& read, const Place& place, std::string_view& text,
             Section& section) {
    // Lines count from 1, so a line of 0 or less would give a negative index below.
    int handed = ReadFiles::index_of(model, place.file);
    if (handed < 0 || place.line < 1) return false;
    const FileLines& lines = *read.lines[static_cast<std::size_t>(handed)];
    // A line past the compiled text is a line typed since, in the code.
    section = place.line <= lines.count() ? read.section(static_cast<std::size_t>(handed), place.line - 1) : Section::kCode;
    if (place.text) {
        text = *place.text;
        return true;
    }
    if (place.line > lines.count()) return false;
    text = lines.line(place.line - 1);
    return true;
}

PlaceWord word_at_place(const SourceModel& model, const ReadFiles& read, const Place& place) {
    std::string_view text;
    Section section;
    if (!line_of(model, read, place, text, section)) return {};
    // The offset is clamped to the line's length, as it may not fit the text: 9 in a line of 7
    // bytes becomes 7, its end.
    return {zq1c::syntax::word_at(text, std::min(place.at, text.size()), section), text};
}

// The first match in the model's order wins. The pointer leads into model.names, so it must not be
// kept once those names are replaced.
const zq1c::Name* name_called(const SourceModel& model, const std::string& word) {
    std::string wanted = upper(word);
    for (const zq1c::Name& name : model.names)
        if (upper(name.name) == wanted) return &name;
    return nullptr;
}

const zq1c::Macro* macro_called(const SourceModel& model, const std::string& word) {
    std::string wanted = upper(word);
    for (const zq1c::Macro& macro : model.macros)
        if (upper(macro.name) == wanted) return &macro;
    return nullptr;
}


}  // namespace playground

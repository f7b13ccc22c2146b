// Finding the text the editor shows for the file of a place, and its lines.
#include "lsp/protocol_places.h"

#include <string_view>
#include <unordered_set>

namespace lsp {
ProtocolPlaces::ProtocolPlaces(const Workspace& workspace, std::vector<const Analysis*> compiles)
    : workspace_(workspace) {
    for (const Analysis* compile : compiles)
        if (compile) compiles_.push_back(compile);
}

ProtocolPlaces::ProtocolPlaces(const Workspace& workspace, const ProgramModel& model)
    : ProtocolPlaces(workspace, std::vector<const Analysis*>{model.latest(), model.last_good()}) {}

const ProtocolLines& ProtocolPlaces::lines(const Document& document) const {
    return workspace_.protocol_lines(document);
}

// The first compile that read a file holds its text: the latest before the last good. A
// file included many times is one entry per inclusion, all of one text: each name is
// looked at once.
void ProtocolPlaces::index_by_path() {
    by_path_indexed_ = true;
    std::unordered_set<std::string_view> seen;
    for (const Analysis* compile : compiles_)
        for (const auto& file : compile->files)
            if (seen.insert(file->path).second) compiled_by_path_.emplace(normal_path(file->path), &file->protocol_lines);
}

void ProtocolPlaces::index_by_uri() {
    by_uri_indexed_ = true;
    std::unordered_set<std::string_view> seen;
    for (const Analysis* compile : compiles_)
        for (const auto& file : compile->files)
            if (seen.insert(file->path).second) compiled_by_uri_.emplace(uri(file->path), &file->protocol_lines);
}

const ProtocolLines& ProtocolPlaces::lines(const std::string& path) {
    if (last_lines_ && path == last_path_) return *last_lines_;
    const ProtocolLines* found = nullptr;
    if (const Document* open = workspace_.documents().find_by_path(path)) {
        found = &workspace_.protocol_lines(*open);
    } else {
        if (!by_path_indexed_) index_by_path();
        auto known = compiled_by_path_.find(normal_path(path));
        found = known == compiled_by_path_.end() ? &ProtocolLines::alike() : known->second;
    }
    last_path_ = path;
    last_lines_ = found;
    return *found;
}

const ProtocolLines& ProtocolPlaces::lines_of_uri(const std::string& uri) {
    if (const Document* open = workspace_.documents().find(uri)) return workspace_.protocol_lines(*open);
    if (!by_uri_indexed_) index_by_uri();
    auto known = compiled_by_uri_.find(uri);
    return known == compiled_by_uri_.end() ? ProtocolLines::alike() : *known->second;
}

std::string ProtocolPlaces::uri(const std::string& path) {
    auto known = uris_.find(path);
    if (known == uris_.end()) known = uris_.emplace(path, workspace_.documents().uri_for_path(path)).first;
    return known->second;
}

}  // namespace lsp

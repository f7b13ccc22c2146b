// Where the places of an answer stand as the protocol names them: a file by its URI, and
// its lines as the editor counts them (which also end at a carriage return alone). The
// lines are those of the text the editor shows for a file: its open document, else the
// file as one of the request's compiles read it. Each such text's table is made once for
// its version (by the workspace for an open document, by the compile for a file it read).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lsp/workspace.h"

namespace lsp {

class ProtocolPlaces {
public:
    // `compiles`: those whose files the places may stand in; null ones are left out.
    ProtocolPlaces(const Workspace& workspace, std::vector<const Analysis*> compiles);
    // The compiles of a program's model: the latest, then the last good one.
    ProtocolPlaces(const Workspace& workspace, const ProgramModel& model);

    const ProtocolLines& lines(const Document& document) const;
    // The lines of the file at `path`, or of the file the URI names; a file that neither
    // the editor nor the compiles hold counts as the compiler counts.
    const ProtocolLines& lines(const std::string& path);
    const ProtocolLines& lines_of_uri(const std::string& uri);
    std::string uri(const std::string& path);

    // A span of the file at `path` as the protocol's range.
    ProtocolRange range(const std::string& path, const Span& span) { return lines(path).to_protocol(span); }

private:
    // The compiles' files by normalised path and by URI, each made on its first miss.
    void index_by_path();
    void index_by_uri();

    const Workspace& workspace_;
    std::vector<const Analysis*> compiles_;
    bool by_path_indexed_ = false, by_uri_indexed_ = false;
    std::map<std::string, const ProtocolLines*> compiled_by_path_, compiled_by_uri_;
    // The last file asked for: the places of an answer come file by file.
    std::string last_path_;
    const ProtocolLines* last_lines_ = nullptr;
    std::map<std::string, std::string> uris_;
};

}  // namespace lsp

// The open documents and what the compiles of the open programs learnt about them.
// A document whose name ends in .ZQ1 (or that is no file) is a program and is compiled
// on its own; any other (an include file such as .zqh) is checked as part of the open
// programs that include it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/diagnostics.h"
#include "lsp/json_rpc.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

class ProtocolPlaces;

class Workspace {
public:
    // `program_path`: the server's own path; include files are also looked for beside it.
    explicit Workspace(std::string program_path);

    void open(const std::string& uri, std::string text, int version);
    // Applies one change: a range and its new text, or the whole text (`range` null).
    void change(const std::string& uri, const std::optional<std::pair<Position, Position>>& range,
                std::string_view text, int version);
    // Closing a program clears the diagnostics it published.
    void close(const std::string& uri, std::vector<json>& out);

    bool has_pending() const { return !pending_.empty(); }
    // Grows with every edit that calls for a new compile.
    std::uint64_t change_count() const { return change_count_; }
    // Compiles the programs waiting for it, at most `at_most` of them, and publishes
    // their diagnostics.
    void compile_pending(std::vector<json>& out, std::size_t at_most = SIZE_MAX);

    const Document* find(const std::string& uri) const { return documents_.find(uri); }
    const DocumentStore& documents() const { return documents_; }
    // The model of the program that knows the document: its own, or that of an open
    // program that includes it; an empty model when none does.
    const ProgramModel& model_of(const Document& document) const;
    // The server's own path, beside which include files are looked for too.
    const std::string& program_path() const { return program_path_; }
    const std::string& program_dir() const { return program_dir_; }
    // The open document's lines as the editor counts them, made once for each version of
    // its text.
    const ProtocolLines& protocol_lines(const Document& document) const;
    // The compiler whose rules the compiles follow; a change compiles every program again.
    void set_width(IntWidth width);

private:
    struct Program {
        std::shared_ptr<const Analysis> latest;
        std::shared_ptr<const Analysis> last_good;
        ProgramModel model;  // of these two
        std::set<std::string> published;  // URIs that hold this program's diagnostics
    };

    static bool is_program(const Document& document);
    void mark_changed(const Document& document);
    void publish(const std::string& uri, const std::vector<Diagnostic>& diagnostics, std::vector<json>& out,
                 ProtocolPlaces& places, const std::vector<WarningDiagnostic>& warnings = {}) const;
    // Keeps `includers_` up to date when program `uri`'s latest compile goes from
    // `before` to `now` (either may be null).
    void note_includes(const std::string& uri, const Analysis* before, const Analysis* now);
    void compile_program(const std::string& uri, std::vector<json>& out);

    DocumentStore documents_;
    std::map<std::string, Program> programs_;  // by URI
    std::set<std::string> pending_;            // programs to compile, by URI
    // The programs whose latest compile read a file as an include file, by the file's
    // normalised path: an edit finds the programs to compile again in one look.
    std::map<std::string, std::set<std::string>> includers_;
    std::uint64_t change_count_ = 0;
    std::string program_path_;
    std::string program_dir_;
    IntWidth width_ = IntWidth::k32;
    ProgramModel no_program_;
    // By URI; a document's table goes with every change of its text.
    mutable std::map<std::string, std::unique_ptr<const ProtocolLines>> protocol_lines_;
};

}  // namespace lsp

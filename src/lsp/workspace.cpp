// Keeping the compiles of the open programs current and their diagnostics published.
#include "lsp/workspace.h"

#include <algorithm>

#include "base/char_class.h"
#include "lsp/diagnostics.h"
#include "lsp/protocol_places.h"
#include "lsp/text_lines.h"
#include "lsp/to_protocol.h"
#include "lsp/uri.h"
#include "lsp/warnings.h"

using namespace zq1c;

namespace lsp {
namespace {

// Turns edits into compiles and compiles into diagnostics notifications. An edit changes the
// stored document and queues the URIs of the programs it affects; compile_pending later drains
// that queue, replacing each program's analysis and model and appending the notifications to the
// caller's list. The queueing relies on includers_, which mirrors the files read by each program's
// latest compile, so note_includes has to see the old analysis before it is replaced or dropped.
bool ends_with_zq1(const std::string& path) {
    if (path.size() < 4) return false;
    return upper_cased(std::string_view(path).substr(path.size() - 4)) == ".ZQ1";
}

}  // namespace

Workspace::Workspace(std::string program_path) : program_path_(std::move(program_path)) {
    // The slash is kept: "/opt/bin/server" gives "/opt/bin/", and a path without a slash gives an
    // empty folder.
    std::size_t slash = program_path_.find_last_of('/');
    program_dir_ = slash == std::string::npos ? std::string() : program_path_.substr(0, slash + 1);
}

bool Workspace::is_program(const Document& document) {
    return ends_with_zq1(document.path) || !is_file_uri(document.uri);
}

void Workspace::open(const std::string& uri, std::string text, int version) {
    mark_changed(documents_.open(uri, std::move(text), version));
}

void Workspace::change(const std::string& uri, const std::optional<std::pair<Position, Position>>& range,
                       std::string_view text, int version) {
    Document* document = documents_.find(uri);
    if (!document) return;
    if (!range) {
        document->text = std::string(text);
        document->anchor = {};
    } else
        DocumentStore::replace(*document, range->first, range->second, text);
    document->version = version;
    // Comes after the text has changed, so a line table built later for this document is made from
    // the new text.
    mark_changed(*document);
}

void Workspace::close(const std::string& uri, std::vector<json>& out) {
    const Document* document = documents_.find(uri);
    if (!document) return;
    // Queues the programs that include this document, which have to be compiled without its open
    // text. It also queues the document itself if it is a program; the erase from pending_ below
    // undoes that.
    mark_changed(*document);
    auto program = programs_.find(uri);
    if (program != programs_.end()) {
        ProtocolPlaces places(*this, std::vector<const Analysis*>());
        for (const std::string& published : program->second.published)
            publish(published, {}, out, places);
        // Must run before the erase, because it reads the file list of the analysis that the
        // program entry holds.
        note_includes(uri, program->second.latest.get(), nullptr);
        programs_.erase(program);
    }
    pending_.erase(uri);
    // Comes last: until here the document pointer is in use and publish can still find the version
    // to send.
    documents_.close(uri);
}

// A program needs a new compile when it changes, and so does every program that read
// the changed document as an include file.
void Workspace::mark_changed(const Document& document) {
    ++change_count_;
    protocol_lines_.erase(document.uri);
    if (is_program(document)) pending_.insert(document.uri);
    auto readers = includers_.find(normal_path(document.path));
    if (readers != includers_.end()) pending_.insert(readers->second.begin(), readers->second.end());
}

// Old entries are removed before new ones are added, so a file read by both compiles ends up
// registered. Both loops start at 1 because index 0 is the program itself.
void Workspace::note_includes(const std::string& uri, const Analysis* before, const Analysis* now) {
    if (before) {
        for (std::size_t k = 1; k < before->files.size(); ++k) {
            auto readers = includers_.find(normal_path(before->files[k]->path));
            // A file that was included twice is met twice here, and the first round may already
            // have removed its entry.
            if (readers == includers_.end()) continue;
            readers->second.erase(uri);
            if (readers->second.empty()) includers_.erase(readers);
        }
    }
    if (now)
        for (std::size_t k = 1; k < now->files.size(); ++k)
            includers_[normal_path(now->files[k]->path)].insert(uri);
}

void Workspace::publish(const std::string& uri, const std::vector<Diagnostic>& diagnostics,
                        std::vector<json>& out, ProtocolPlaces& places,
                        const std::vector<WarningDiagnostic>& warnings) const {
    // Stays empty for a file that is not open in the editor, such as an include file read from
    // disk.
    std::optional<int> version;
    if (const Document* open = documents_.find(uri)) version = open->version;
    out.push_back(diagnostics_notification(uri, diagnostics, version, places, warnings));
}

// Built on first use and kept until mark_changed drops it, so the returned reference must not be
// held across an edit of the document.
const ProtocolLines& Workspace::protocol_lines(const Document& document) const {
    std::unique_ptr<const ProtocolLines>& lines = protocol_lines_[document.uri];
    if (!lines) lines = std::make_unique<const ProtocolLines>(document.text);
    return *lines;
}

void Workspace::compile_pending(std::vector<json>& out, std::size_t at_most) {
    for (std::size_t done = 0; done < at_most && !pending_.empty(); ++done) {
        // Copied, since the erase on the next line destroys the string in the set. Programs are
        // taken in URI order, and those beyond at_most stay queued for a later call.
        std::string uri = *pending_.begin();
        pending_.erase(pending_.begin());
        compile_program(uri, out);
    }
}

void Workspace::compile_program(const std::string& uri, std::vector<json>& out) {
    const Document* document = documents_.find(uri);
    if (!document) return;
    auto analysis = std::make_shared<const Analysis>(
        analyse_program(*document, documents_, program_path_, width_));
    Program& program = programs_[uri];
    note_includes(uri, program.latest.get(), analysis.get());
    program.latest = analysis;
    // After a failed compile last_good keeps the older analysis, so the model is given both the
    // current state and the last one that compiled.
    if (analysis->good()) program.last_good = analysis;
    program.model = ProgramModel(program.latest, program.last_good);
    std::set<std::string> now;
    std::vector<FileDiagnostics> files = diagnostics_of(*analysis, uri, documents_);
    // After a good compile the warnings, each with the file it stands in.
    for (const WarningDiagnostic& warning : warning_diagnostics(*analysis)) {
        std::string file_uri = documents_.uri_for_path(warning.path);
        auto same = std::find_if(files.begin(), files.end(), [&](const FileDiagnostics& f) { return f.uri == file_uri; });
        // A file without an entry yet gets one with no errors, so its warnings are still published
        // under its own URI.
        if (same == files.end()) same = files.insert(files.end(), FileDiagnostics{file_uri, {}, {}});
        same->warnings.push_back(warning);
    }
    ProtocolPlaces places(*this, std::vector<const Analysis*>{analysis.get()});
    for (FileDiagnostics& file : files) {
        now.insert(file.uri);
        publish(file.uri, file.diagnostics, out, places, file.warnings);
    }
    // An editor keeps a file's diagnostics until a new list arrives. If the program published for
    // PART.ZQH and then loses that include line, PART.ZQH is in the old set but not in the new
    // one, and the empty list clears it.
    for (const std::string& before : program.published)
        if (!now.count(before)) publish(before, {}, out, places);
    program.published = std::move(now);
}

void Workspace::set_width(IntWidth width) {
    // An unchanged width returns early, which spares compiling every open program again.
    if (width == width_) return;
    width_ = width;
    for (const Document* document : documents_.all()) mark_changed(*document);
}

// A document with its own compile gets that model. Otherwise the first program in URI order whose
// latest compile read the file answers, so an include file shared by several programs is seen
// through one of them.
const ProgramModel& Workspace::model_of(const Document& document) const {
    auto own = programs_.find(document.uri);
    if (own != programs_.end()) return own->second.model;
    for (const auto& [uri, program] : programs_) {
        if (program.latest && !program.latest->file_indexes_of(document.path).empty()) return program.model;
    }
    return no_program_;
}

}  // namespace lsp

// Keeping the compiles of the open programs current and their diagnostics published.
#include "lsp/workspace.h"

#include <algorithm>

#include "base/char_class.h"
#include "lsp/diagnostics.h"
#include "lsp/to_protocol.h"

using namespace zq1c;

namespace lsp {
namespace {

bool ends_with_zq1(const std::string& path) {
    if (path.size() < 4) return false;
    return upper_cased(std::string_view(path).substr(path.size() - 4)) == ".ZQ1";
}

}  // namespace

Workspace::Workspace(std::string program_path) : program_path_(std::move(program_path)) {
    std::size_t slash = program_path_.find_last_of('/');
    program_dir_ = slash == std::string::npos ? std::string() : program_path_.substr(0, slash + 1);
}

bool Workspace::is_program(const Document& document) {
    return ends_with_zq1(document.path) || document.uri.rfind("file:", 0) != 0;
}

void Workspace::open(const std::string& uri, std::string text, int version) {
    mark_changed(documents_.open(uri, std::move(text), version));
}

void Workspace::change(const std::string& uri, const json& range, std::string_view text, int version) {
    Document* document = documents_.find(uri);
    if (!document) return;
    if (range.is_null()) {
        document->text = std::string(text);
    } else {
        auto position = [](const json& at) {
            return Position{at.at("line").get<int>(), at.at("character").get<int>()};
        };
        DocumentStore::replace(*document, position(range.at("start")), position(range.at("end")), text);
    }
    document->version = version;
    mark_changed(*document);
}

void Workspace::close(const std::string& uri, std::vector<json>& out) {
    const Document* document = documents_.find(uri);
    if (!document) return;
    mark_changed(*document);
    auto program = programs_.find(uri);
    if (program != programs_.end()) {
        for (const std::string& published : program->second.published)
            publish(published, json::array(), out);
        note_includes(uri, program->second.latest.get(), nullptr);
        programs_.erase(program);
    }
    pending_.erase(uri);
    documents_.close(uri);
}

// A program needs a new compile when it changes, and so does every program that read
// the changed document as an include file.
void Workspace::mark_changed(const Document& document) {
    ++change_count_;
    if (is_program(document)) pending_.insert(document.uri);
    auto readers = includers_.find(normal_path(document.path));
    if (readers != includers_.end()) pending_.insert(readers->second.begin(), readers->second.end());
}

void Workspace::note_includes(const std::string& uri, const Analysis* before, const Analysis* now) {
    if (before) {
        for (std::size_t k = 1; k < before->files.size(); ++k) {
            auto readers = includers_.find(normal_path(before->files[k]->path));
            if (readers == includers_.end()) continue;
            readers->second.erase(uri);
            if (readers->second.empty()) includers_.erase(readers);
        }
    }
    if (now)
        for (std::size_t k = 1; k < now->files.size(); ++k)
            includers_[normal_path(now->files[k]->path)].insert(uri);
}

void Workspace::publish(const std::string& uri, json diagnostics, std::vector<json>& out) const {
    json params = {{"uri", uri}, {"diagnostics", std::move(diagnostics)}};
    if (const Document* open = documents_.find(uri)) params["version"] = open->version;
    out.push_back(notification("textDocument/publishDiagnostics", std::move(params)));
}

void Workspace::compile_pending(std::vector<json>& out, std::size_t at_most) {
    for (std::size_t done = 0; done < at_most && !pending_.empty(); ++done) {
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
    if (analysis->good()) program.last_good = analysis;
    std::set<std::string> now;
    std::vector<FileDiagnostics> files = diagnostics_of(*analysis, uri, documents_);
    // After a good compile the warnings, each with the file it stands in.
    for (const WarningDiagnostic& warning : warning_diagnostics(*analysis)) {
        std::string file_uri = documents_.uri_for_path(warning.path);
        auto same = std::find_if(files.begin(), files.end(), [&](const FileDiagnostics& f) { return f.uri == file_uri; });
        if (same == files.end()) same = files.insert(files.end(), FileDiagnostics{file_uri, json::array()});
        same->diagnostics.push_back(warning_diagnostic_json(warning));
    }
    for (FileDiagnostics& file : files) {
        now.insert(file.uri);
        publish(file.uri, std::move(file.diagnostics), out);
    }
    for (const std::string& before : program.published)
        if (!now.count(before)) publish(before, json::array(), out);
    program.published = std::move(now);
}

void Workspace::set_width(IntWidth width) {
    if (width == width_) return;
    width_ = width;
    for (const Document* document : documents_.all()) mark_changed(*document);
}

Knowledge Workspace::knowledge_of(const Document& document) const {
    auto own = programs_.find(document.uri);
    if (own != programs_.end()) return {own->second.latest.get(), own->second.last_good.get()};
    for (const auto& [uri, program] : programs_) {
        if (program.latest && !program.latest->file_indexes_of(document.path).empty())
            return {program.latest.get(), program.last_good.get()};
    }
    return {};
}

}  // namespace lsp

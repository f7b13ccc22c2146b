// Open documents by URI and by path, and edits of their text.
#include "lsp/document_store.h"

#include <filesystem>

#include "lsp/text_lines.h"
#include "lsp/uri.h"

namespace lsp {
namespace {

// A name for a document that is no file ("untitled:Untitled-1" -> "Untitled-1").
std::string name_of_other_uri(std::string_view uri) {
    std::size_t cut = uri.find_last_of("/:");
    return std::string(cut == std::string_view::npos ? uri : uri.substr(cut + 1));
}

}  // namespace

std::string normal_path(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

Document& DocumentStore::open(std::string uri, std::string text, int version) {
    close(uri);
    Document& document = documents_[uri];
    document.path = path_of_uri(uri);
    if (document.path.empty()) document.path = name_of_other_uri(uri);
    uris_by_path_[normal_path(document.path)].insert(uri);
    document.uri = std::move(uri);
    document.text = std::move(text);
    document.version = version;
    return document;
}

void DocumentStore::close(const std::string& uri) {
    auto it = documents_.find(uri);
    if (it == documents_.end()) return;
    auto at_path = uris_by_path_.find(normal_path(it->second.path));
    if (at_path != uris_by_path_.end()) {
        at_path->second.erase(uri);
        if (at_path->second.empty()) uris_by_path_.erase(at_path);
    }
    documents_.erase(it);
}

Document* DocumentStore::find(const std::string& uri) {
    auto it = documents_.find(uri);
    return it == documents_.end() ? nullptr : &it->second;
}

const Document* DocumentStore::find(const std::string& uri) const {
    auto it = documents_.find(uri);
    return it == documents_.end() ? nullptr : &it->second;
}

const Document* DocumentStore::find_by_path(std::string_view path) const {
    auto at_path = uris_by_path_.find(normal_path(path));
    if (at_path == uris_by_path_.end()) return nullptr;
    return find(*at_path->second.begin());
}

std::vector<const Document*> DocumentStore::all() const {
    std::vector<const Document*> out;
    for (const auto& [uri, document] : documents_) out.push_back(&document);
    return out;
}

std::string DocumentStore::uri_for_path(const std::string& path) const {
    if (const Document* open = find_by_path(path)) return open->uri;
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    return uri_of_path(failed ? path : absolute.lexically_normal().generic_string());
}

void DocumentStore::replace(Document& document, Position start, Position end,
                            std::string_view text) {
    TextLines lines(document.text);
    std::size_t begin = lines.offset(start.line, start.character);
    std::size_t finish = lines.offset(end.line, end.character);
    if (finish < begin) std::swap(begin, finish);
    document.text.replace(begin, finish - begin, text);
}

}  // namespace lsp

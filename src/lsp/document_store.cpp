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
    // Without either separator the whole URI is the name.
    return std::string(cut == std::string_view::npos ? uri : uri.substr(cut + 1));
}

}  // namespace

// Works on the spelling alone: the disk is not read, links are not followed, and a relative path
// stays relative, so "a" and "/work/a" remain different.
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
    // The pointers lead into the map, in URI order, and must not outlive the documents.
    for (const auto& [uri, document] : documents_) out.push_back(&document);
    return out;
}

std::string DocumentStore::uri_for_path(const std::string& path) const {
    // The editor's own spelling of the URI comes first, so that an answer names the document it
    // has open.
    if (const Document* open = find_by_path(path)) return open->uri;
    std::error_code failed;
    // This overload reports failure through the error code and does not throw; the path is then
    // used as given.
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    return uri_of_path(failed ? path : absolute.lexically_normal().generic_string());
}

std::size_t DocumentStore::offset_of(std::string_view text, Position position, LineAnchor& anchor) {
    if (anchor.offset > text.size()) anchor = {};
    int target = std::max(position.line, 0);
    // Walking back costs as much as walking on; past half way, the start is nearer.
    if (target < anchor.line / 2) anchor = {};
    while (anchor.line > target) anchor = {anchor.line - 1, previous_protocol_line(text, anchor.offset)};
    while (anchor.line < target) {
        std::size_t next = next_protocol_line(text, anchor.offset);
        if (next == std::string_view::npos) return text.size();  // past the last line
        anchor = {anchor.line + 1, next};
    }
    std::size_t end = protocol_line_end(text, anchor.offset);
    std::string_view line = text.substr(anchor.offset, end == std::string_view::npos ? end : end - anchor.offset);
    return anchor.offset + byte_of_column(line, position.character);
}

void DocumentStore::replace(Document& document, Position start, Position end,
                            std::string_view text) {
    std::size_t begin = offset_of(document.text, start, document.anchor);
    LineAnchor from_start = document.anchor;
    std::size_t finish = offset_of(document.text, end, from_start);
    if (finish < begin) std::swap(begin, finish), document.anchor = {};
    document.text.replace(begin, finish - begin, text);
    // The anchor's line starts at or before the change, so it still starts that line,
    // unless the change put a line feed right behind a carriage return there, which
    // joins the two line ends into one.
    std::size_t at = document.anchor.offset;
    if (at > 0 && at < document.text.size() && document.text[at - 1] == '\r' && document.text[at] == '\n')
        document.anchor = {};
}

}  // namespace lsp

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

namespace {

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// The start of the line after the one holding `at`; npos on the last line.
std::size_t next_line_start(std::string_view text, std::size_t at) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) return end;
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

// The start of the line before the one that starts at `start` (> 0).
std::size_t previous_line_start(std::string_view text, std::size_t start) {
    std::size_t end = start - 1;  // the line end in front of `start`
    if (text[end] == '\n' && end > 0 && text[end - 1] == '\r') --end;
    while (end > 0 && !is_line_end(text[end - 1])) --end;
    return end;
}

}  // namespace

std::size_t DocumentStore::offset_of(std::string_view text, Position position, LineAnchor& anchor) {
    if (anchor.offset > text.size()) anchor = {};
    int target = std::max(position.line, 0);
    // Walking back costs as much as walking on; past half way, the start is nearer.
    if (target < anchor.line / 2) anchor = {};
    while (anchor.line > target) anchor = {anchor.line - 1, previous_line_start(text, anchor.offset)};
    while (anchor.line < target) {
        std::size_t next = next_line_start(text, anchor.offset);
        if (next == std::string_view::npos) return text.size();  // past the last line
        anchor = {anchor.line + 1, next};
    }
    std::size_t end = text.find_first_of("\r\n", anchor.offset);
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

// The documents that the editor has open, with their unsaved text: they stand in for
// their files in every compile.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/plain_types.h"

namespace lsp {

// The start of one of a text's lines as the protocol counts them, kept between changes:
// an editor's changes fall near each other, so the next one is found from here.
struct LineAnchor {
    int line = 0;
    std::size_t offset = 0;
};

struct Document {
    std::string uri;
    std::string path;  // the file's path; a document that is no file gets its URI's last name
    std::string text;
    int version = 0;
    LineAnchor anchor;  // where the last change was found
};

class DocumentStore {
public:
    Document& open(std::string uri, std::string text, int version);
    void close(const std::string& uri);
    Document* find(const std::string& uri);
    const Document* find(const std::string& uri) const;
    // The open document of a file, by path; paths are compared after lexical
    // normalisation ("a/./b" and "a/c/../b" are one file).
    const Document* find_by_path(std::string_view path) const;
    std::vector<const Document*> all() const;
    // The URI of a file: the open document's own, else a file: URI of its absolute path.
    std::string uri_for_path(const std::string& path) const;

    // Replaces the text between two positions (a change with a range), or everything.
    // Positions count lines as the protocol does (a line ends at a line feed, a carriage
    // return and line feed, or a carriage return alone), found from the last change's
    // line: a change costs the distance from the last one, not the document's size.
    static void replace(Document& document, Position start, Position end, std::string_view text);
    // The offset of a protocol position in `text`, found from `anchor`, which moves to
    // the start of the position's line; clamped to the line and to the text.
    static std::size_t offset_of(std::string_view text, Position position, LineAnchor& anchor);

private:
    std::map<std::string, Document> documents_;  // by URI
    // The URIs open at each normalised path, so that a compile finds a file's buffer in
    // one look however many documents are open; the first URI stands for the path.
    std::map<std::string, std::set<std::string>> uris_by_path_;
};

std::string normal_path(std::string_view path);

}  // namespace lsp

// The plain results that the features compute: places in files, spans on a line and
// edits. The protocol layer (to_protocol.h) turns them into the protocol's JSON.
#pragma once

#include <string>
#include <vector>

namespace lsp {

// A piece of one editor line, in UTF-16 columns as the protocol counts them.
struct Span {
    int line = 0;
    int start = 0;
    int end = 0;
};

// A protocol position: line and UTF-16 column.
struct Position {
    int line = 0;
    int character = 0;
};

// A range as the protocol gives it, from one position to another, on one line or more.
struct ProtocolRange {
    Position start;
    Position end;
};

// A span in a file, by path.
struct FileSpan {
    std::string path;
    Span span;
};

struct TextEdit {
    Span span;
    std::string text;
};

struct FileEdits {
    std::string path;
    std::vector<TextEdit> edits;
};

// What a defined name is, as the outline and the workspace symbols show it.
enum class SymbolKind { kFunction, kLabel, kVariable, kArray, kMacro };

// A request the server turns down, with the reason the editor shows.
struct Refusal {
    std::string message;
};

}  // namespace lsp

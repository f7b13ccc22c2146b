// The text list store: ordered singly linked lists of text lines, each with the file
// and line it came from and its code address. The preprocessed lines are a TextList;
// the source lines are SourceLines (textlist/source_lines.h), and symbols, macros and
// file names have types of their own.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "base/environment.h"
#include "base/limits.h"
#include "textlist/text_arena.h"

namespace zq1c {

// A line. Its text is NUL-terminated and held by its list; a phase may shorten it or
// change its characters in place, but never lengthen it.
struct TextNode {
    TextNode* next = nullptr;
    char* text = nullptr;
    ZInt file = 0;             // the file index of the source line it came from
    ZInt line = 0;             // that line's number; 0 for a line the translator added
    std::uint16_t value = 0;   // a code line's address, set by the code passes
};

struct TextList {
    ZInt count = 0;
    TextNode* first = nullptr;
    TextNode* last = nullptr;
    TextArena arena;  // the nodes and texts of the list
};

// The store's fatal errors, by the number the run ends with.
enum TextError : unsigned {
    kTextOutOfMemory = 1,
    kTextFileError = 3,
};

TextList* textlist_create();
void textlist_free(TextList* list);
void textlist_clear(TextList* list);
TextNode* textlist_append(TextList* list, const char* text);
// The same for a text of known length, which need not be NUL-terminated (inline below).
inline TextNode* textlist_append(TextList* list, std::string_view text);

// Writes every line and a line feed behind it to `file`, in large parts: the content of
// the saved file. False when a write failed.
bool textlist_save(const TextList* list, zq1c::OutputFile& file);
// Appends that content to `out`.
void textlist_save(const TextList* list, std::string& out);

// A fatal error of the store. It ends the compile: the driver reports
// "TextError %u: %s !!!" and ends the run with the code as exit status.
struct TextFailure {
    unsigned code;
};
[[noreturn]] void text_error(unsigned code);
const char* text_error_message(unsigned code);

// Links `node`, made in the list's arena, in as the list's last line.
inline void textlist_link_last(TextList* list, TextNode* node) {
    if (list->last)
        list->last->next = node;
    else
        list->first = node;
    list->last = node;
    list->count = zint_add(list->count, 1);
}

// Inline: the preprocessor appends a line for nearly every statement.
inline TextNode* textlist_append(TextList* list, std::string_view text) {
    if (!list) return nullptr;
    TextNode* node;
    try {
        char* copy = list->arena.copy_text(text.data(), text.size());
        node = new (list->arena.allocate_aligned(sizeof(TextNode))) TextNode;
        node->text = copy;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
    textlist_link_last(list, node);
    return node;
}

}  // namespace zq1c

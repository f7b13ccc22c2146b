// Operations of the text list store: adding lines and saving them.
#include "textlist/textlist.h"

#include <cstring>
#include <new>

#include "base/buffered_output.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// A node in the list's arena for a text the list already holds, all fields 0.
TextNode* node_for(TextList* list, char* text) {
    try {
        // The arena frees its blocks without running destructors, which is enough because TextNode
        // has none that does any work.
        TextNode* node = new (list->arena.allocate_aligned(sizeof(TextNode))) TextNode;
        node->text = text;
        return node;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

// `length` leaves out the NUL, which the arena adds: "abc" comes with 3 and takes 4 bytes.
char* copy_of(TextList* list, const char* text, std::size_t length) {
    try {
        return list->arena.copy_text(text, length);
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

// A node holding a copy of the text.
TextNode* new_node(TextList* list, const char* text) {
    return node_for(list, copy_of(list, text, std::strlen(text)));
}

}  // namespace

TextList* textlist_create() {
    try {
        return new TextList;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

void textlist_free(TextList* list) {
    if (!list) return;
    textlist_clear(list);
    delete list;
}

void textlist_clear(TextList* list) {
    if (!list) return;
    // Frees every node and text at once, so pointers to them die here. `last` must be reset too,
    // or the next append would write its link into freed memory.
    list->arena.release();
    list->count = 0;
    list->first = list->last = nullptr;
}

TextNode* textlist_append(TextList* list, const char* text) {
    if (!list || !text) return nullptr;
    TextNode* node = new_node(list, text);
    textlist_link_last(list, node);
    return node;
}

bool textlist_save(const TextList* list, zq1c::OutputFile& file) {
    // No list counts as a successful save of nothing.
    if (!list) return true;
    try {
        BufferedOutput out(file);
        for (const TextNode& node : lines_of(list)) {
            out.append(node.text);
            out.put('\n');
        }
        // Write failures are reported only through this result; running out of memory leaves by
        // exception instead.
        return out.flush();
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

void textlist_save(const TextList* list, std::string& out) {
    StringOutput file(out);
    textlist_save(list, file);
}

const char* text_error_message(unsigned code) {
    // Codes without a case, such as 2, get the default text.
    switch (code) {
    case kTextOutOfMemory: return "Out of Memory";
    case kTextFileError: return "File Error";
    default: return "Unknown Error";
    }
}

// TextFailure is unrelated to std::bad_alloc, so the handlers above that catch the latter let it
// pass through to the caller.
void text_error(unsigned code) { throw TextFailure{code}; }

}  // namespace zq1c

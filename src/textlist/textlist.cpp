// Operations of the text list store: adding, finding, sorting, loading and saving lines.
#include "textlist/textlist.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "base/buffered_output.h"
#include "textlist/line_split.h"

namespace zq1c {

namespace {

// A node in the list's arena for a text the list already holds, all fields 0.
TextNode* node_for(TextList* list, char* text) {
    try {
        TextNode* node = new (list->arena.allocate_aligned(sizeof(TextNode))) TextNode;
        node->text = text;
        return node;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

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

// Orders two nodes by one field; text compares as unsigned bytes up to the NUL.
int compare_nodes(const TextNode* a, const TextNode* b, int field) {
    switch (field) {
    case kSortText: {
        const auto* x = reinterpret_cast<const unsigned char*>(a->text);
        const auto* y = reinterpret_cast<const unsigned char*>(b->text);
        while (*x && *x == *y) ++x, ++y;
        return *x < *y ? -1 : *x > *y;
    }
    case kSortType: return a->type < b->type ? -1 : a->type > b->type;
    case kSortFile: return a->file < b->file ? -1 : a->file > b->file;
    case kSortLine: return a->line < b->line ? -1 : a->line > b->line;
    case kSortValue: return a->value < b->value ? -1 : a->value > b->value;
    default: return a->size < b->size ? -1 : a->size > b->size;
    }
}

// Stable merge sort of a chain of `count` nodes: the same order as an exchange sort
// that never swaps equal keys, without its quadratic cost.
TextNode* merge_sort(TextNode* head, std::size_t count, int field) {
    if (count < 2) {
        if (head) head->next = nullptr;
        return head;
    }
    std::size_t half = count / 2;
    TextNode* middle = head;
    for (std::size_t i = 1; i < half; ++i) middle = middle->next;
    TextNode* right = middle->next;
    middle->next = nullptr;
    TextNode* a = merge_sort(head, half, field);
    TextNode* b = merge_sort(right, count - half, field);
    TextNode result;
    TextNode* tail = &result;
    while (a && b) {
        // Only a strictly smaller right key goes first, so equal keys keep their order.
        TextNode** smaller = compare_nodes(b, a, field) < 0 ? &b : &a;
        tail->next = *smaller;
        tail = *smaller;
        *smaller = (*smaller)->next;
    }
    tail->next = a ? a : b;
    return result.next;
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

TextNode* textlist_insert(TextList* list, int position, const char* text) {
    if (!list || !text) return nullptr;
    if (position < 0 || position > list->count) text_error(kTextIndexError);
    if (position == list->count) return textlist_append(list, text);
    if (position == 0) {
        TextNode* node = new_node(list, text);
        node->next = list->first;
        list->first = node;
        list->count = zint_add(list->count, 1);
        return node;
    }
    return textlist_insert_after(list, textlist_at(list, position - 1), text);
}

TextNode* textlist_insert_after(TextList* list, TextNode* after, const char* text) {
    if (!list || !text || !after) return nullptr;
    if (after == list->last) return textlist_append(list, text);
    TextNode* node = new_node(list, text);
    node->next = after->next;
    after->next = node;
    list->count = zint_add(list->count, 1);
    return node;
}

TextNode* textlist_at(const TextList* list, int position) {
    if (!list) return nullptr;
    if (position < 0 || position >= list->count) text_error(kTextIndexError);
    TextNode* node = list->first;
    while (position-- > 0) node = node->next;
    return node;
}

int textlist_index_of(const TextList* list, const TextNode* node) {
    if (!list) return -1;
    int position = 0;
    for (const TextNode* n = list->first; n; n = n->next, ++position)
        if (n == node) return position;
    return -1;
}

int textlist_sort(TextList* list, int field) {
    if (!list || !list->first) return 0;
    if (field == kSortNone) return 1;
    if (field < kSortText || field > kSortSize) text_error(kTextWrongField);
    // Counted here rather than taken from `count`, which wraps in the 16-bit build. A
    // list already in order (the symbols, all of line 0) stays as it is.
    std::size_t length = 1;
    bool in_order = true;
    for (const TextNode* node = list->first; node->next; node = node->next, ++length)
        in_order = in_order && compare_nodes(node, node->next, field) <= 0;
    if (in_order) return 1;
    list->first = merge_sort(list->first, length, field);
    TextNode* node = list->first;
    while (node->next) node = node->next;
    list->last = node;
    return 1;
}

void textlist_load(TextList* list, std::string content) {
    if (!list) return;
    textlist_clear(list);
    std::size_t size = content.size();
    char* bytes = nullptr;
    try {
        bytes = list->arena.keep(std::move(content));
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
    // Lines stay where they are in the file's bytes, each ended by a NUL in the place of
    // its line end; only a piece cut out of a longer line needs a copy.
    split_loaded_lines({bytes, size}, [&](LineSpan line) {
        char* text = bytes + line.start;
        if (!line.in_place)
            text = copy_of(list, text, line.length);
        else if (line.start + line.length < size)
            text[line.length] = '\0';
        textlist_link_last(list, node_for(list, text));
    });
}

bool textlist_save(const TextList* list, zq1c::OutputFile& file) {
    if (!list) return true;
    try {
        BufferedOutput out(file);
        for (const TextNode* node = list->first; node; node = node->next) {
            textlist_prefetch_ahead(node);
            out.append(node->text);
            out.put('\n');
        }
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
    switch (code) {
    case kTextOutOfMemory: return "Out of Memory";
    case kTextIndexError: return "Index Error";
    case kTextFileError: return "File Error";
    case kTextWrongField: return "Wrong Field";
    default: return "Unknown Error";
    }
}

void text_error(unsigned code) { throw TextFailure{code}; }

}  // namespace zq1c

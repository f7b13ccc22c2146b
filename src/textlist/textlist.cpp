// Operations of the text list store: adding, finding, sorting, loading and saving lines.
#include "textlist/textlist.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// A node in the list's arena holding a copy of the text, all fields 0.
TextNode* new_node(TextList* list, const char* text) {
    try {
        TextNode* node = new (list->arena.allocate_aligned(sizeof(TextNode))) TextNode;
        node->text = list->arena.copy_text(text, std::strlen(text));
        return node;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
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

// The characters of a file being loaded, with room to put back the two characters of
// the look-ahead behind a full line buffer.
struct LineReader {
    std::string_view content;
    std::size_t next = 0;
    int put_back[2];
    int put_back_count = 0;

    int get() {
        if (put_back_count) return put_back[--put_back_count];
        return next < content.size() ? static_cast<unsigned char>(content[next++]) : EOF;
    }
    void unget(int c) { put_back[put_back_count++] = c; }
};

// Reads one piece of a physical line: up to a line feed, the end of the file, or a
// full buffer of kMaxLine characters. A line end (LF, or CR LF) or the end of the file
// directly behind a full buffer belongs to that piece, so that a line of exactly
// kMaxLine characters loads as a shorter one does; anything else there starts the next
// piece. Sets *at_end when a read found the end of the file.
void read_line_piece(LineReader& reader, char* buffer, bool* at_end) {
    int length = 0;
    while (length < limits::kMaxLine) {
        int c = reader.get();
        if (c == EOF) {
            *at_end = true;
            break;
        }
        if (c == '\n') break;
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    if (length < limits::kMaxLine) return;
    int c = reader.get();
    if (c == '\n') return;
    if (c == EOF) {
        *at_end = true;
        return;
    }
    if (c == '\r') {
        int after = reader.get();
        if (after == '\n') return;
        reader.unget(after);
    }
    reader.unget(c);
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
    if (list->last)
        list->last->next = node;
    else
        list->first = node;
    list->last = node;
    list->count = zint_add(list->count, 1);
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
    // Counted here rather than taken from `count`, which wraps in the 16-bit build.
    std::size_t length = 0;
    for (const TextNode* node = list->first; node; node = node->next) ++length;
    list->first = merge_sort(list->first, length, field);
    TextNode* node = list->first;
    while (node->next) node = node->next;
    list->last = node;
    return 1;
}

void textlist_load(TextList* list, std::string_view content) {
    if (!list) return;
    char buffer[limits::kMaxLine + 1];
    textlist_clear(list);
    LineReader reader{content, 0, {}, 0};
    bool at_end = false;
    while (!at_end) {
        read_line_piece(reader, buffer, &at_end);
        // The last carriage return ends the text; earlier ones stay.
        if (char* cr = std::strrchr(buffer, '\r')) *cr = '\0';
        textlist_append(list, buffer);
    }
}

void textlist_save(const TextList* list, std::string& out) {
    if (!list) return;
    try {
        for (const TextNode* node = list->first; node; node = node->next) {
            // A text ends at its first NUL, as a C string would.
            out.append(node->text);
            out.push_back('\n');
        }
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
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

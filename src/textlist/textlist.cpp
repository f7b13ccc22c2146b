// Operations of the text list store: adding, finding, sorting, loading and saving lines.
#include "textlist/textlist.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "driver/process_exit.h"

namespace {

TextNode* new_node(const char* text) {
    try {
        TextNode* node = new TextNode;
        node->text = text;
        return node;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

// Orders two nodes by one field; text compares as unsigned bytes up to the NUL.
int compare_nodes(const TextNode* a, const TextNode* b, int field) {
    switch (field) {
    case kSortText: {
        const auto* x = reinterpret_cast<const unsigned char*>(a->text.c_str());
        const auto* y = reinterpret_cast<const unsigned char*>(b->text.c_str());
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

// Stable merge sort of a chain: the same order as an exchange sort that never swaps
// equal keys, without its quadratic cost.
TextNode* merge_sort(TextNode* head, int count, int field) {
    if (count < 2) {
        if (head) head->next = nullptr;
        return head;
    }
    int half = count / 2;
    TextNode* middle = head;
    for (int i = 1; i < half; ++i) middle = middle->next;
    TextNode* right = middle->next;
    middle->next = nullptr;
    TextNode* a = merge_sort(head, half, field);
    TextNode* b = merge_sort(right, count - half, field);
    TextNode result;
    TextNode* tail = &result;
    while (a && b) {
        TextNode** smaller = compare_nodes(b, a, field) < 0 ? &b : &a;
        tail->next = *smaller;
        tail = *smaller;
        *smaller = (*smaller)->next;
    }
    tail->next = a ? a : b;
    return result.next;
}

// Reads one physical line piece: up to a line feed, the end of the file, or a full
// buffer. A line feed right behind a full buffer belongs to that piece.
bool read_line_piece(std::FILE* file, char* buffer, bool* at_end) {
    int length = 0;
    int c = 0;
    while (length < limits::kMaxLine) {
        c = std::fgetc(file);
        if (c == EOF) {
            *at_end = true;
            break;
        }
        if (c == '\n') break;
        buffer[length++] = static_cast<char>(c);
    }
    if (length == limits::kMaxLine) {
        c = std::fgetc(file);
        if (c == EOF)
            *at_end = true;
        else if (c != '\n')
            std::ungetc(c, file);
    }
    buffer[length] = '\0';
    return true;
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
    TextNode* node = list->first;
    while (node) {
        TextNode* next = node->next;
        delete node;
        node = next;
    }
    list->count = 0;
    list->first = list->last = nullptr;
}

TextNode* textlist_append(TextList* list, const char* text) {
    if (!list || !text) return nullptr;
    TextNode* node = new_node(text);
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
        TextNode* node = new_node(text);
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
    TextNode* node = new_node(text);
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
    if (!list || list->count <= 0) return 0;
    if (field == kSortNone) return 1;
    if (field < kSortText || field > kSortSize) text_error(kTextWrongField);
    list->first = merge_sort(list->first, list->count, field);
    TextNode* node = list->first;
    while (node->next) node = node->next;
    list->last = node;
    return 1;
}

void textlist_load(TextList* list, const char* file_name) {
    if (!list) return;
    std::FILE* file = std::fopen(file_name, "r");
    if (!file) text_error(kTextFileError);
    char buffer[limits::kMaxLine + 1];
    textlist_clear(list);
    bool at_end = false;
    while (!at_end) {
        read_line_piece(file, buffer, &at_end);
        if (char* cr = std::strrchr(buffer, '\r')) *cr = '\0';
        textlist_append(list, buffer);
    }
    std::fclose(file);
}

void textlist_save(const TextList* list, const char* file_name) {
    if (!list) return;
    std::FILE* file = std::fopen(file_name, "w");
    if (!file) text_error(kTextFileError);
    for (const TextNode* node = list->first; node; node = node->next) {
        std::fputs(node->text.c_str(), file);
        std::fputc('\n', file);
    }
    bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed) text_error(kTextFileError);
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

void text_error(unsigned code) {
    std::printf("\n\nTextError %u: %s !!!\n\n", code, text_error_message(code));
    std::fflush(stdout);
    throw ProcessExit{static_cast<int>(code)};
}

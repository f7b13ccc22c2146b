// The compile error report: location line, error line, expression sub-code, and the
// echo into the listing file.
#include "driver/error_report.h"

#include <cstdio>

#include "driver/process_exit.h"
#include "preproc/file_name_list.h"

namespace {

const char* const kMessages[] = {
    "Out of memory",                     // 0
    "Can't open file",                   // 1
    "Illegal extention",                 // 2
    "Too big name",                      // 3
    "Syntax error",                      // 4
    "Quotation is expected",             // 5
    "Duplicate definition",              // 6
    "Unknown command after START",       // 7
    "Unknown command before START",      // 8
    "Too many vars",                     // 9
    "Unknown name",                      // 10
    "Out of index",                      // 11
    "Variable is read only",             // 12
    "Command after END",                 // 13
    "END is expected",                   // 14
    "Bad file format",                   // 15
    "Too many lines",                    // 16
    "Unknown label",                     // 17
    "Unknown error",                     // 18
    "Unknown error",                     // 19
    "Unknown error",                     // 20
    "Unknown error",                     // 21
    "Bad including file",                // 22
    "Bad macro definition",              // 23
    "Duplicate macro definition",        // 24
    "Unknown macros used",               // 25
    "Preprocessor error",                // 26
    "Useless { or }",                    // 27
    "Bad ELSE using",                    // 28
    "Bad IF construction",               // 29
    "ROBOT name is needed",              // 30
    "AUTHOR name is needed",             // 31
    "IMAGE is not full",                 // 32
    "Bad expression",                    // 33
    "Array is not defined",              // 34
    "Invalid array definition",          // 35
    "Too big code",                      // 36
    "Numbers of { and } are not equal",  // 37
    "Invalid string definition",         // 38
    "Duplicated label",                  // 39
};

const char* const kExprErrorLines[] = {
    "\tOPERATOR\n",          // -1
    "\tUNKNOWN VARIABLE\n",  // -2
    "\tBIG LOOP\n",          // -3
    "\tFULL STACK\n",        // -4
    "\tINVALID SYMBOL\n",    // -5
    "\tEMPTY STACK\n",       // -6
    "\tCODE ERROR\n",        // -7
};

// The listing holds only the error lines: whatever was written to it so far is
// flushed and then discarded by recreating the file.
std::FILE* reopen_listing(CompileState& state) {
    if (state.listing_file) std::fclose(state.listing_file);
    state.listing_file = std::fopen(state.names.list_name.c_str(), "w");
    return state.listing_file;
}

}  // namespace

const char* error_message(unsigned code) {
    constexpr unsigned count = sizeof kMessages / sizeof kMessages[0];
    return code < count ? kMessages[code] : "Unknown error";
}

const char* expr_error_line(int expr_error) {
    if (expr_error > -1 || expr_error < -7) return nullptr;
    return kExprErrorLines[-expr_error - 1];
}

void report_error(CompileState& state, unsigned code, const TextNode* line) {
    const char* message = error_message(code);
    std::FILE* listing = state.options.make_list_file ? reopen_listing(state) : nullptr;
    std::printf("\n");
    if (line) {
        const char* file = source_file_name(state, line->file, state.names.base_name.c_str());
        std::printf("%s(%i): %s\n", file, static_cast<int>(line->line), line->text.c_str());
        if (listing)
            std::fprintf(listing, "%s(%i): %s\n", file, static_cast<int>(line->line),
                         line->text.c_str());
    }
    std::printf("\nERROR %u: %s\n", code, message);
    if (listing) std::fprintf(listing, "ERROR %u: %s [%i]\n", code, message, state.expr_error);
    if (const char* sub = expr_error_line(state.expr_error)) std::fputs(sub, stdout);
    std::printf("\nSorry !\n\n");
    std::fflush(stdout);
    if (listing) {
        std::fclose(listing);
        state.listing_file = nullptr;
    }
    throw ProcessExit{1};
}

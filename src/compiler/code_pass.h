// What the two code passes work on besides the run's context: which pass it is, the code
// buffer and its position, the variable words counted, the labels in pass 1's order.
// The statement compilers get it; nothing after the passes sees it but the code they
// hand on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "driver/compile_state.h"

namespace zq1c {

// Where pass 1 first read a name it did not know (a label further down, or a name never
// defined), for the error that names it if it stays unknown.
struct NameUse {
    const Symbol* symbol = nullptr;
    TextNode line;
    std::string_view statement;  // the statement it was read in: a view into line.text
    std::size_t name_at = std::string_view::npos;  // where it stands in the statement, if found
};

struct CodePass {
    explicit CodePass(CompileState& run_state)
        : run(run_state), table(std::make_unique<SymbolTable>()), symbols(*table) {
        table->note_origins = run_state.note_origins;
    }
    CodePass(const CodePass&) = delete;
    CodePass& operator=(const CodePass&) = delete;

    CompileState& run;  // the run's context: a statement reports its errors through it
    // The names the passes know; the table goes with the code they hand on.
    std::unique_ptr<SymbolTable> table;
    SymbolTable& symbols;
    ZInt pass = 0;
    ZInt code_position = 0;
    ZInt variable_count = 0;
    std::vector<std::uint8_t> code;  // the code so far, in room for kCodeBufferSize bytes
    // The labels in the order pass 1 defined them: pass 2 meets them in that order again
    // and takes them from here, rather than looking each up by name.
    std::vector<Symbol*> labels_in_order;
    std::size_t next_label = 0;
    std::vector<NameUse> first_uses;  // in pass 1's order
    ListLine start_line;
};

}  // namespace zq1c

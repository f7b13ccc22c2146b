// Function blocks from the program model's brace blocks, their code from the source map.
#include "lsp/code_sizes.h"

#include <algorithm>
#include <map>

#include "syntax/program_structure.h"

namespace lsp {

std::vector<FunctionCode> function_code(const Analysis& analysis, int file_index) {
    std::vector<FunctionCode> out;
    if (!analysis.good() || file_index < 0 || file_index >= static_cast<int>(analysis.files.size())) return out;
    const TextLines& lines = analysis.files[static_cast<std::size_t>(file_index)]->lines;
    // The code of each editor line of the file, in one pass over the map.
    std::map<int, std::pair<std::uint16_t, std::uint16_t>> code_of_line;
    // Entries of other files, entries without bytes and entries with no place in the editor's file
    // are left out.
    for (const zq1c::SourceMapEntry& entry : analysis.result.source_map) {
        Place place;
        if (entry.file_index != file_index || entry.address == entry.end ||
            !analysis.place(file_index, entry.line, place))
            continue;
        // emplace keeps an entry that is already there, so a line met again is widened instead:
        // [100,104) and [110,112) become [100,112).
        auto [at, fresh] = code_of_line.emplace(place.line, std::pair(entry.address, entry.end));
        if (!fresh) {
            at->second.first = std::min(at->second.first, entry.address);
            at->second.second = std::max(at->second.second, entry.end);
        }
    }
    for (const zq1c::syntax::Block& block : zq1c::syntax::brace_blocks(lines, analysis.code_from(file_index))) {
        bool is_main = block.kind == zq1c::syntax::BlockKind::kMain;
        if (block.kind != zq1c::syntax::BlockKind::kFunction && !is_main) continue;
        // Address and end start at 0 as mere fillers, until a line with code is found.
        FunctionCode function{is_main ? "START" : block.name, block.header_line, block.close_line, block.close_byte, 0, 0};
        bool any = false;
        // The map is ordered by line, so the walk starts at the header and stops after the closing
        // brace without scanning the rest.
        for (auto it = code_of_line.lower_bound(block.header_line);
             it != code_of_line.end() && it->first <= block.close_line; ++it) {
            // The first line found sets both bounds; taking the minimum with the filler 0 would
            // pin the address at 0. Later lines need not follow in address order.
            function.address = any ? std::min(function.address, it->second.first) : it->second.first;
            function.end = any ? std::max(function.end, it->second.second) : it->second.second;
            any = true;
        }
        // A function whose lines produced no code is dropped, and so gets no lens either.
        if (any) out.push_back(std::move(function));
    }
    return out;
}

}  // namespace lsp

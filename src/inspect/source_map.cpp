// The source map: one line per code address, the last of the block's lines that begin
// there, sorted by address.
#include "inspect/source_map.h"

#include <algorithm>

namespace inspect {

std::string position_text(const SourcePosition& position) {
    return position.file + "(" + std::to_string(position.line) + ")";
}

SourceMap::SourceMap(const std::optional<DebugSection>& debug) {
    if (!debug) return;
    files_ = debug->files;
    std::vector<std::optional<DebugLine>> last(std::size_t{0xFFFF} + 1);
    for (const DebugLine& line : debug->lines) last[line.address] = line;
    for (const std::optional<DebugLine>& line : last)
        if (line) by_address_.push_back(*line);
}

std::optional<SourcePosition> SourceMap::at(std::uint16_t address) const {
    auto after = std::upper_bound(
        by_address_.begin(), by_address_.end(), address,
        [](std::uint16_t wanted, const DebugLine& line) { return wanted < line.address; });
    if (after == by_address_.begin()) return std::nullopt;
    const DebugLine& line = *(after - 1);
    return SourcePosition{files_[line.file], line.line, line.file};
}

}  // namespace inspect

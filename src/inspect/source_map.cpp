// The source map: the debug lines sorted by address, ties kept in file order so that
// the last of several lines at one address (labels before a statement) wins.
#include "inspect/source_map.h"

#include <algorithm>

namespace inspect {

std::string position_text(const SourcePosition& position) {
    return position.file + "(" + std::to_string(position.line) + ")";
}

SourceMap::SourceMap(const std::optional<DebugSection>& debug) {
    if (!debug) return;
    files_ = debug->files;
    by_address_ = debug->lines;
    std::stable_sort(by_address_.begin(), by_address_.end(),
                     [](const DebugLine& a, const DebugLine& b) { return a.address < b.address; });
}

std::optional<SourcePosition> SourceMap::at(std::uint16_t address) const {
    auto after = std::upper_bound(
        by_address_.begin(), by_address_.end(), address,
        [](std::uint16_t wanted, const DebugLine& line) { return wanted < line.address; });
    if (after == by_address_.begin()) return std::nullopt;
    const DebugLine& line = *(after - 1);
    return SourcePosition{files_[line.file], line.line};
}

}  // namespace inspect

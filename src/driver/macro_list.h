// The macros a program defines, in definition order and found by name.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/limits.h"

namespace zq1c {

// Where a name was defined: the file index and line of its defining line.
struct SourcePosition {
    ZInt file = 0;
    ZInt line = 0;
};

// A macro as its definition @NAME=BODY or @NAME(n)=BODY gave it.
struct MacroDefinition {
    std::string name;
    std::string body;
    int parameter_count = 0;  // the character between the parentheses minus '0'; 0 without
    SourcePosition origin;    // the defining line
};

class MacroList {
public:
    // The macro of exactly that name, or nullptr.
    const MacroDefinition* find(std::string_view name) const {
        auto found = by_name_.find(name);
        return found == by_name_.end() ? nullptr : found->second;
    }
    // Adds a macro whose name is not in the list yet.
    void add(MacroDefinition macro) {
        const MacroDefinition& added = in_order_.emplace_back(std::move(macro));
        by_name_.emplace(added.name, &added);  // a deque never moves what it holds
    }
    const std::deque<MacroDefinition>& in_order() const { return in_order_; }
    void clear() {
        by_name_.clear();
        in_order_.clear();
    }

private:
    std::deque<MacroDefinition> in_order_;
    std::unordered_map<std::string_view, const MacroDefinition*> by_name_;
};

}  // namespace zq1c

// Walks over the lines of a text list, for a range-for, that ask for memory ahead by
// themselves. A list's lines lie one after another in its blocks, in the order they were
// appended, and a walk asks for them a little ahead of the line it stands on, which the
// processor does not always do by itself.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "textlist/textlist.h"

namespace zq1c {

namespace line_walk {

inline void ask_ahead_of(const char* text) {
    // An integer sum, as the last step stands on no line; asking never faults.
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(text) + 512));
}

class Iterator {
public:
    Iterator() = default;
    explicit Iterator(const ListLine& line) : line_(line) { ask_ahead_of(line_.text); }
    const ListLine& operator*() const { return line_; }
    const ListLine* operator->() const { return &line_; }
    Iterator& operator++() {
        line_ = line_.next();
        ask_ahead_of(line_.text);
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !line_; }

private:
    ListLine line_;
};

// The same, also handing `scout` the line `distance` lines ahead of the one it stands
// on, once for each line, before the walk gets there.
template <class Scout>
class ScoutingIterator {
public:
    ScoutingIterator(const ListLine& line, int distance, const Scout& scout)
        : walk_(line), ahead_(line), scout_(&scout) {
        for (int i = 0; i < distance && ahead_; ++i) ahead_ = ahead_.next();
        send_scout();
    }
    const ListLine& operator*() const { return *walk_; }
    ScoutingIterator& operator++() {
        ++walk_;
        send_scout();
        return *this;
    }
    bool operator==(std::default_sentinel_t end) const { return walk_ == end; }

private:
    void send_scout() {
        if (!ahead_) return;
        (*scout_)(ahead_);
        ahead_ = ahead_.next();
    }
    Iterator walk_;
    ListLine ahead_;
    const Scout* scout_;
};

template <class Scout>
class ScoutedLines {
public:
    ScoutedLines(const ListLine& first, int distance, Scout scout)
        : first_(first), distance_(distance), scout_(std::move(scout)) {}
    ScoutingIterator<Scout> begin() const { return {first_, distance_, scout_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    ListLine first_;
    int distance_;
    Scout scout_;
};

class Lines {
public:
    explicit Lines(const ListLine& first) : first_(first) {}
    Iterator begin() const { return Iterator(first_); }
    std::default_sentinel_t end() const { return {}; }
    // This walk, also handing `scout` each line `distance` lines ahead of the one it
    // stands on: for asking early for what that line will need.
    template <class Scout>
    ScoutedLines<Scout> scouting(int distance, Scout scout) const {
        return {first_, distance, std::move(scout)};
    }

private:
    ListLine first_;
};

}  // namespace line_walk

// The lines from `first` to the end of its list (none from the empty ListLine).
inline line_walk::Lines lines_from(const ListLine& first) { return line_walk::Lines(first); }
// The lines of `list` (none when there is no list).
inline line_walk::Lines lines_of(const TextList* list) { return lines_from(list ? list->first() : ListLine()); }

}  // namespace zq1c

// Walks over the lines of a text list, for a range-for, that ask for memory ahead by
// themselves. A list's nodes and texts lie one after another in its blocks, in the
// order they were appended, and a walk asks for them a little ahead of the line it
// stands on, which the processor does not do by itself for a chain of pointers.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "textlist/textlist.h"

namespace zq1c {

namespace line_walk {

inline void ask_ahead_of(const void* node) {
    // An integer sum, as the last step stands on no node; asking never faults.
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(node) + 512));
}

template <class Node>
class Iterator {
public:
    explicit Iterator(Node* node) : node_(node) { ask_ahead_of(node_); }
    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }
    Iterator& operator++() {
        node_ = node_->next;
        ask_ahead_of(node_);
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return node_ == nullptr; }

private:
    Node* node_;
};

// The same, also handing `scout` the line `distance` lines ahead of the one it stands
// on, once for each line, before the walk gets there.
template <class Node, class Scout>
class ScoutingIterator {
public:
    ScoutingIterator(Node* node, int distance, const Scout& scout) : walk_(node), scout_(&scout) {
        ahead_ = node;
        for (int i = 0; i < distance && ahead_; ++i) ahead_ = ahead_->next;
        send_scout();
    }
    Node& operator*() const { return *walk_; }
    ScoutingIterator& operator++() {
        ++walk_;
        send_scout();
        return *this;
    }
    bool operator==(std::default_sentinel_t end) const { return walk_ == end; }

private:
    void send_scout() {
        if (!ahead_) return;
        (*scout_)(static_cast<const Node&>(*ahead_));
        ahead_ = ahead_->next;
    }
    Iterator<Node> walk_;
    Node* ahead_;
    const Scout* scout_;
};

template <class Node, class Scout>
class ScoutedLines {
public:
    ScoutedLines(Node* first, int distance, Scout scout)
        : first_(first), distance_(distance), scout_(std::move(scout)) {}
    ScoutingIterator<Node, Scout> begin() const { return {first_, distance_, scout_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Node* first_;
    int distance_;
    Scout scout_;
};

template <class Node>
class Lines {
public:
    explicit Lines(Node* first) : first_(first) {}
    Iterator<Node> begin() const { return Iterator<Node>(first_); }
    std::default_sentinel_t end() const { return {}; }
    // This walk, also handing `scout` each line `distance` lines ahead of the one it
    // stands on: for asking early for what that line will need.
    template <class Scout>
    ScoutedLines<Node, Scout> scouting(int distance, Scout scout) const {
        return {first_, distance, std::move(scout)};
    }

private:
    Node* first_;
};

}  // namespace line_walk

// The lines from `first` to the end of its list.
inline line_walk::Lines<TextNode> lines_from(TextNode* first) { return line_walk::Lines<TextNode>(first); }
inline line_walk::Lines<const TextNode> lines_from(const TextNode* first) {
    return line_walk::Lines<const TextNode>(first);
}
// The lines of `list` (none when there is no list).
inline line_walk::Lines<TextNode> lines_of(TextList* list) { return lines_from(list ? list->first : nullptr); }
inline line_walk::Lines<const TextNode> lines_of(const TextList* list) {
    return lines_from(list ? static_cast<const TextNode*>(list->first) : nullptr);
}

}  // namespace zq1c

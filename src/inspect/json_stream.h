// A JSON document written as it is made, laid out as nlohmann-json lays out dump(2)
// (two blanks an indent, members in the order written), so that the large blocks of a
// debug section go out entry by entry instead of as one tree in memory.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "inspect/output_sink.h"

namespace inspect {

class JsonStream {
public:
    explicit JsonStream(OutputSink& out) : out_(out) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    // The name of the next member of the object being written.
    void key(std::string_view name);
    // A whole value, small or built already, at the place of the next element or member.
    void value(const nlohmann::json& value);
    // An object of numbers only, written without building a value (the line entries of a
    // debug section are millions of them).
    void number_object(std::initializer_list<std::pair<std::string_view, unsigned>> members);
    // The end of the document: a line feed.
    void finish() { out_.write("\n"); }

private:
    void open(char bracket);
    void close(char bracket);
    void next_element();  // the comma and line break before an element or member
    void indent();

    OutputSink& out_;
    struct Level {
        bool empty = true;
    };
    std::vector<Level> levels_;
    bool after_key_ = false;
};

// Texts from a file may hold any byte; the document stays valid UTF-8.
std::string json_scalar(const nlohmann::json& scalar);

}  // namespace inspect

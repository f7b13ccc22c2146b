// The streaming JSON writer: containers open and close as they are written; a value
// given whole is walked in the same way.
#include "inspect/json_stream.h"

namespace inspect {

// An element or member first goes through next_element, which writes the comma, line break and
// indentation that the innermost entry of levels_ calls for. A key leaves after_key_ set, so that
// its value stays on the same line. Closing reads and pops the last level, so it needs a container
// still open.
std::string json_scalar(const nlohmann::json& scalar) {
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonStream::indent() {
    static constexpr std::string_view kBlanks = "                                ";
    // Past 16 levels one piece is not enough: 20 levels need 40 blanks, written as 32 and then 8.
    for (std::size_t left = levels_.size() * 2; left > 0;) {
        std::size_t piece = std::min(left, kBlanks.size());
        out_.write(kBlanks.substr(0, piece));
        left -= piece;
    }
}

void JsonStream::next_element() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    // The outermost value stands in no container, so nothing goes before it.
    if (levels_.empty()) return;
    out_.write(levels_.back().empty ? "\n" : ",\n");
    levels_.back().empty = false;
    indent();
}

void JsonStream::key(std::string_view name) {
    next_element();
    out_.write(json_scalar(std::string(name)));
    out_.write(": ");
    after_key_ = true;
}

void JsonStream::open(char bracket) {
    next_element();
    out_.write(std::string_view(&bracket, 1));
    levels_.push_back({});
}

void JsonStream::close(char bracket) {
    bool empty = levels_.back().empty;
    levels_.pop_back();
    // An empty container closes right after its opening bracket. The level is popped first, so
    // that the bracket lines up with the parent.
    if (!empty) {
        out_.write("\n");
        indent();
    }
    out_.write(std::string_view(&bracket, 1));
}

void JsonStream::number_object(std::initializer_list<std::pair<std::string_view, unsigned>> members) {
    begin_object();
    for (const auto& [name, number] : members) {
        next_element();
        // Names go out unescaped here, so they must need no escaping.
        std::string text = "\"";
        text += name;
        text += "\": ";
        text += std::to_string(number);
        out_.write(text);
    }
    end_object();
}

void JsonStream::value(const nlohmann::json& value) {
    if (value.is_object()) {
        begin_object();
        for (const auto& [name, member] : value.items()) {
            key(name);
            this->value(member);
        }
        end_object();
    } else if (value.is_array()) {
        begin_array();
        for (const nlohmann::json& element : value) this->value(element);
        end_array();
    } else {
        next_element();
        out_.write(json_scalar(value));
    }
}

}  // namespace inspect

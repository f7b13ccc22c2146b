// A JSON text written as it goes, with nothing but the standard library: the one way an
// error of the compiler crosses into JSON. Texts are written as UTF-8, each byte that is no
// part of well-formed UTF-8 as U+FFFD (base/utf8.h), control characters escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zq1c {

class JsonWriter {
public:
    JsonWriter& begin_object();
    JsonWriter& end_object();
    JsonWriter& begin_array();
    JsonWriter& end_array();
    // The key of the next value, inside an object.
    JsonWriter& key(std::string_view name);
    JsonWriter& text(std::string_view value);
    JsonWriter& number(std::int64_t value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    const std::string& str() const { return out_; }

private:
    void before_value();
    void write_text(std::string_view value);

    std::string out_;
    std::vector<bool> has_items_;  // one per open object or array
    bool after_key_ = false;
};

}  // namespace zq1c

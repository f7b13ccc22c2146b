// The 16-bit side of compile_with: the library built a second time with the 16-bit int
// (as zq1c16 is) under the namespace zq1c16, so that one program holds both widths.
// Only standard types and JSON cross between the two builds.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace widths {

// The files of a compile, from the editor's environment of the 32-bit build.
struct Int16Files {
    std::function<bool(const std::string& name, std::string& bytes)> read;
    // Environment::read_file_within, its ReadStatus as the number of its value.
    std::function<int(const std::string& name, std::size_t limit, std::string& bytes)> read_within;
    std::function<std::string(const std::string& name)> identity;
    // Environment::write_file: where the files the compile writes go as well; none keeps
    // them in memory only.
    std::function<bool(const std::string& name, std::string_view bytes, bool replace)> write;
};

// Compiles the Request (as JSON, in the fields of result_json.h) by zq1c16's rules; the
// Result as JSON in the same fields.
nlohmann::json compile_int16(const nlohmann::json& request, const Int16Files& files);

}  // namespace widths

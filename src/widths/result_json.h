// A compile's Request and Result to and from JSON, one list of their fields for both
// builds: each build includes this under its own namespace (zq1c, or zq1c16 in
// compile_int16.cpp). Every field of zq1c.h's Request and Result belongs here; a field
// left out would not cross to the 16-bit compiler or back from it.
// No include guard on purpose: the two inclusions are in different files.
#include <nlohmann/json.hpp>

#include "zq1c.h"

// A request's time bounds cross within the one process that runs both compilers: the
// deadline as the steady clock's count, the cancel flag as its address.
namespace nlohmann {
template <>
struct adl_serializer<std::chrono::steady_clock::time_point> {
    static void to_json(json& j, const std::chrono::steady_clock::time_point& time) {
        j = time.time_since_epoch().count();
    }
    static void from_json(const json& j, std::chrono::steady_clock::time_point& time) {
        time = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(j.get<std::int64_t>()));
    }
};
template <>
struct adl_serializer<const std::atomic<bool>*> {
    static void to_json(json& j, const std::atomic<bool>* flag) { j = reinterpret_cast<std::uintptr_t>(flag); }
    static void from_json(const json& j, const std::atomic<bool>*& flag) {
        flag = reinterpret_cast<const std::atomic<bool>*>(j.get<std::uintptr_t>());
    }
};
}  // namespace nlohmann

namespace zq1c {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Options, preprocessed_file, listing_file, debug_info)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Request, source_name, program_path, locate_program, options, collect_program,
                                   print_error_report, max_expansion_steps, deadline, cancel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SourcePlace, file, file_index, line, column, end_column, source_line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ColumnSpan, column, end_column)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ErrorNote, kind, place, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CompileError, kind, number, message, expr_error, expr_reason, has_line,
                                   file_index, file_name, line, line_text, place, hint, trap, name, notes,
                                   budget)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProgramFile, name, path, parent, include_line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SourceMapEntry, address, end, file_index, line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Name, name, kind, value, size, file_index, line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Macro, name, parameter_count, body, file_index, line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Statement, address, file_index, line, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Result, status, error, files, file_names, names, macros, statements, code,
                                   source_map, work_budget_spent, errors)
}  // namespace zq1c

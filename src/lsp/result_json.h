// A compile's Result to and from JSON, one list of its fields for both builds: each
// build includes this under its own namespace (zq1c, or zq1c16 in compile_int16.cpp).
// No include guard on purpose: the two inclusions are in different files.
#include <nlohmann/json.hpp>

#include "zq1c.h"

namespace zq1c {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CompileError, kind, number, message, expr_error, expr_reason, has_line,
                                   file_index, file_name, line, line_text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Name, name, kind, value, size, file_index, line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Macro, name, parameter_count, body, file_index, line)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Statement, address, file_index, line, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Result, status, error, file_names, names, macros, statements, code)
}  // namespace zq1c

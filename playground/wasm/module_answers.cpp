// The module's answers as JSON texts.
#include "module_answers.h"

#include "driver/file_names.h"
#include "inspector_face.h"
#include "nlohmann/json.hpp"

namespace playground {

namespace {

using nlohmann::json;

std::string dumped(const json& document) {
    // Names and texts may hold any bytes; those that are no UTF-8 are replaced.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

json written_list(const MemoryFiles& files, const std::string& source_name,
                  const std::string& program_path) {
    json written = json::array();
    for (const auto& [name, bytes] : files.written()) {
        written.push_back({{"name", name},
                           {"kind", output_kind(name, source_name, program_path)},
                           {"size", bytes.size()}});
    }
    return written;
}

}  // namespace

std::string output_kind(const std::string& written_name, const std::string& source_name,
                        const std::string& program_path) {
    if (written_name == zq1c::replace_last_character(source_name, '0')) return "robot";
    if (written_name == zq1c::replace_last_character(source_name, '!')) return "preprocessed";
    if (written_name == zq1c::derive_file_names(program_path.c_str(), source_name).list_name) return "listing";
    return "";
}

std::string run_answer(int status, const MemoryFiles& files, const std::string& source_name,
                       const std::string& program_path) {
    return dumped({{"status", status},
                   {"printed_size", files.printed().size()},
                   {"written", written_list(files, source_name, program_path)}});
}

std::string compile_answer(const zq1c::Result& result, const MemoryFiles& files,
                           const std::string& source_name, const std::string& program_path) {
    json answer{{"status", result.status},
                {"printed_size", files.printed().size()},
                {"written", written_list(files, source_name, program_path)},
                {"file_names", result.file_names},
                {"work_budget_spent", result.work_budget_spent},
                {"version", zq1c::version()}};
    std::string text = dumped(answer);
    // The error document is the library's, as --error-format=json writes it, spliced in
    // whole.
    text.pop_back();
    return text + ",\"result\":" + zq1c::error_document(result) + "}";
}

std::string details_answer(const std::vector<zq1c::SourceMapEntry>& source_map,
                           const std::string& robot_name, const std::string& robot) {
    json map = json::array();
    for (const zq1c::SourceMapEntry& entry : source_map) {
        map.push_back({entry.address, entry.end, entry.file_index, entry.line});
    }
    std::string text = "{\"source_map\":" + dumped(map) + ",\"inspection\":";
    if (robot_name.empty()) return text + "null}";
    return text + robot_file_document(robot, robot_name) + "}";
}

}  // namespace playground

// The module's answers as JSON texts.
#include "module_answers.h"

#include "base/json_writer.h"
#include "driver/file_names.h"
#include "inspector_face.h"

namespace playground {

namespace {

// The written files, as [{"name", "kind", "size"}...].
void write_written(zq1c::JsonWriter& out, const MemoryFiles& files, const std::string& source_name,
                   const std::string& program_path) {
    out.key("written").begin_array();
    for (const auto& [name, bytes] : files.written()) {
        out.begin_object();
        out.key("name").text(name);
        out.key("kind").text(output_kind(name, source_name, program_path));
        // The size counts bytes, not characters, and stands in for the contents, which this answer
        // leaves out.
        out.key("size").number(static_cast<std::int64_t>(bytes.size()));
        out.end_object();
    }
    out.end_array();
}

// Writes its members into an object the caller has opened and leaves it open, so that
// compile_answer can add members of its own behind them.
void write_run(zq1c::JsonWriter& out, int status, const MemoryFiles& files, const std::string& source_name,
               const std::string& program_path) {
    out.key("status").number(status);
    out.key("printed_size").number(static_cast<std::int64_t>(files.printed().size()));
    write_written(out, files, source_name, program_path);
}

}  // namespace

// Derives each output name again from the source name and compares it as exact text, the first
// match winning. For the source R.ZQ1, R.ZQ0 is "robot" and R.ZQ! is "preprocessed". Another
// spelling of the same file, such as ./R.ZQ0, matches nothing and gives "", so the names must be
// spelt as the run spelt them.
std::string output_kind(const std::string& written_name, const std::string& source_name,
                        const std::string& program_path) {
    if (written_name == zq1c::replace_last_character(source_name, '0')) return "robot";
    if (written_name == zq1c::replace_last_character(source_name, '!')) return "preprocessed";
    if (written_name == zq1c::derive_file_names(program_path.c_str(), source_name).list_name) return "listing";
    return "";
}

std::string run_answer(int status, const MemoryFiles& files, const std::string& source_name,
                       const std::string& program_path) {
    zq1c::JsonWriter out;
    out.begin_object();
    write_run(out, status, files, source_name, program_path);
    out.end_object();
    return out.str();
}

std::string compile_answer(const zq1c::Result& result, const MemoryFiles& files,
                           const std::string& source_name, const std::string& program_path) {
    zq1c::JsonWriter out;
    out.begin_object();
    write_run(out, result.status, files, source_name, program_path);
    out.key("file_names").begin_array();
    for (const std::string& name : result.file_names) out.text(name);
    out.end_array();
    out.key("work_budget_spent").boolean(result.work_budget_spent);
    out.key("version").text(zq1c::version());
    out.end_object();
    // The error document is the library's, as --error-format=json writes it, spliced in
    // whole.
    std::string text = out.str();
    // Drops the closing brace so that one more member can follow: {"status":0} becomes {"status":0
    // and then takes the comma. The object is never empty here, so the comma has a member before
    // it.
    text.pop_back();
    // The error document is JSON already; handing it to the writer's text call would quote it as a
    // string.
    return text + ",\"result\":" + zq1c::error_document(result) + "}";
}

std::string details_answer(const std::vector<zq1c::SourceMapEntry>& source_map,
                           const std::string& robot_name, const std::string& robot) {
    zq1c::JsonWriter map;
    map.begin_array();
    for (const zq1c::SourceMapEntry& entry : source_map) {
        // Each entry becomes a row of four bare numbers, so a reader depends on their order. The
        // rows keep the order of source_map; nothing is sorted here.
        map.begin_array().number(entry.address).number(entry.end).number(entry.file_index).number(entry.line).end_array();
    }
    map.end_array();
    std::string text = "{\"source_map\":" + map.str() + ",\"inspection\":";
    // An empty robot name means there is no robot file to inspect, and the robot argument is then
    // not looked at.
    if (robot_name.empty()) return text + "null}";
    return text + robot_file_document(robot, robot_name) + "}";
}

}  // namespace playground

// Reading the sources back: a compile through the library on the disk's files, whose
// writes stay in memory, and a byte-for-byte comparison of the robot file it makes.
#include "inspect/source_reading.h"

#include <utility>

#include "language/generated_labels.h"
#include "zq1c.h"

using namespace zq1c;

namespace inspect {
namespace {

// The disk for reading, memory for writing: the files read are kept in the order the
// compile read them (the main source, then each inclusion), and the robot file it
// writes is kept instead of written.
class SourceEnvironment : public Environment {
public:
    std::vector<std::pair<std::string, std::string>> reads;
    std::string robot;

    bool read_file(const std::string& name, std::string& bytes) override {
        bool read = disk_.read_file(name, bytes);
        if (read) reads.emplace_back(name, bytes);
        return read;
    }
    ReadStatus read_file_within(const std::string& name, std::size_t limit, std::string& bytes) override {
        ReadStatus status = disk_.read_file_within(name, limit, bytes);
        if (status == ReadStatus::kRead) reads.emplace_back(name, bytes);
        return status;
    }
    bool write_file(const std::string&, std::string_view bytes, bool) override {
        robot = std::string(bytes);
        return true;
    }
    std::string file_identity(const std::string& name) override { return disk_.file_identity(name); }
    void print(std::string_view) override {}
    std::unique_ptr<InputFile> open_input(const std::string& name) override { return disk_.open_input(name); }
    std::unique_ptr<InputFile> open_input_again(const std::string& name) override {
        return disk_.open_input_again(name);
    }

private:
    DiskEnvironment disk_;
};

std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string error_text(const CompileError& error) {
    std::string text = "ERROR " + std::to_string(error.number) + ": " + error.message;
    if (error.has_line) text += ", " + error.file_name + "(" + std::to_string(error.line) + ")";
    return text;
}

// A label at an address: the first the user wrote there; START only when no other is.
SourceNames names_of(const Result& result) {
    SourceNames names;
    for (const Name& name : result.names) {
        if (name.kind == NameKind::kArray) names.arrays.push_back({name.value, name.size, name.name});
        // Constants and numbers entered as names are labels of size 1.
        if (name.kind != NameKind::kLabel || name.size == 1 || is_generated_label(name.name)) continue;
        auto [at, added] = names.labels.emplace(name.value, name.name);
        if (!added && at->second == "START") at->second = name.name;
    }
    return names;
}

}  // namespace

std::shared_ptr<const SourceReading> read_sources(const RobotFile& file, ByteSpan bytes,
                                                  const SourceSearch& search) {
    if (!file.debug || file.debug->files.empty()) return nullptr;
    const std::string& main_name = file.debug->files[0];
    // The section names the main source without its folder; a name with one is not
    // the compiler's, and is not looked for.
    if (main_name.find('/') != std::string::npos) return nullptr;
    std::string folder = search.folder.empty() ? folder_of(search.robot_path) : search.folder + "/";
    Request request;
    request.source_name = folder + main_name;
    request.program_path = search.program_path;
    request.options.debug_info = true;
    request.print_error_report = false;
    SourceEnvironment environment;
    Result result = compile(request, environment);
    auto reading = std::make_shared<SourceReading>();
    for (const auto& [name, text] : environment.reads) reading->paths.push_back(name);
    if (reading->paths.empty()) {
        if (search.folder.empty()) return nullptr;
        reading->note = request.source_name + " cannot be read";
        return reading;
    }
    std::string_view wanted(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (result.status != 0)
        reading->note = request.source_name + " does not compile (" + error_text(result.error) + ")";
    else if (environment.robot != wanted || environment.reads.size() != result.file_names.size())
        reading->note = request.source_name +
                        " compiles to other bytes than this file (changed since, or compiled by zq1c16)";
    if (!reading->note.empty()) return reading;
    reading->matched = true;
    for (std::size_t i = 0; i < environment.reads.size(); ++i)
        reading->files.emplace_back(std::move(environment.reads[i].second),
                                    i == 0 ? LineReading::kSource : LineReading::kInclude);
    reading->names = names_of(result);
    return reading;
}

}  // namespace inspect

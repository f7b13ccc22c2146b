// One compile of a source held in memory, by either width's rules (zq1c_widths.h): the
// source from memory, every other file from the caller; what the compile writes stays
// here and nothing is printed.
#include "format/width_compile.h"

#include <map>

#include "zq1c.h"
#include "zq1c_widths.h"

namespace width_compile {
namespace {

// Serves a compile from memory: a read of the source's own name is answered from its text, other
// reads go to the caller's callbacks, and writes land in a map. compile_source builds one for each
// compile, runs the compile through it, then takes the robot file out of the map. It holds the
// source and callbacks by reference, so both must outlive it.
class SourceEnvironment : public zq1c::Environment {
public:
    SourceEnvironment(const Source& source, const Files& files) : source_(source), files_(files) {}

    bool read_file(const std::string& name, std::string& bytes) override {
        if (name == source_.name) {
            bytes = source_.text;
            return true;
        }
        return files_.read(name, bytes);
    }
    zq1c::ReadStatus read_file_within(const std::string& name, std::size_t limit,
                                      std::string& bytes) override {
        if (name == source_.name) {
            // A text of exactly `limit` bytes still passes; a longer one leaves `bytes` untouched.
            if (source_.text.size() > limit) return zq1c::ReadStatus::kTooLarge;
            bytes = source_.text;
            return zq1c::ReadStatus::kRead;
        }
        // The callback returns a plain int, so its numbers must match the values of ReadStatus.
        return static_cast<zq1c::ReadStatus>(files_.read_within(name, limit, bytes));
    }
    bool write_file(const std::string& name, std::string_view bytes, bool) override {
        written_[name] = std::string(bytes);
        return true;
    }
    std::string file_identity(const std::string& name) override {
        // The caller's identity wins even for the source; the made-up one only fills in when the
        // caller has none.
        std::string identity = files_.identity(name);
        if (identity.empty() && name == source_.name) identity = "source:" + name;
        return identity;
    }
    void print(std::string_view) override {}

    // Moves the bytes out, so a second call finds nothing; a name never written gives an empty
    // string.
    std::string take_written(const std::string& name) { return std::move(written_[name]); }

private:
    const Source& source_;
    const Files& files_;
    std::map<std::string, std::string> written_;
};

// The robot file's name: the source's with its last character made '0'.
std::string robot_name_of(const std::string& source) {
    std::string name = source;
    // robots/ROBOT.ZQ1 gives robots/ROBOT.ZQ0; back() on an empty name would be undefined.
    if (!name.empty()) name.back() = '0';
    return name;
}

Outcome compile_source(zq1c::IntWidth width, const Source& source, const Files& files, bool with_files) {
    SourceEnvironment environment(source, files);
    zq1c::Request request;
    request.source_name = source.name;
    request.program_path = source.program_path;
    request.options.debug_info = true;
    request.collect_program = with_files;
    request.print_error_report = false;
    zq1c::Result result = zq1c::compile_with(width, request, environment);
    Outcome outcome;
    outcome.status = result.status;
    // Copied before the status is looked at, so a failed compile lists its files too, in the order
    // of the result.
    for (const zq1c::ProgramFile& file : result.files)
        outcome.files.push_back({file.path, file.parent, file.include_line});
    if (result.status == 0) {
        outcome.robot = environment.take_written(robot_name_of(source.name));
        return outcome;
    }
    const zq1c::CompileError& error = result.error;
    outcome.error_number = error.number;
    outcome.error_message = error.message;
    outcome.error_file_index = error.file_index;
    // Without a line the error reports 0, which no caller can mistake for a line counted from 1.
    outcome.error_line = error.has_line ? error.line : 0;
    outcome.error_text = error.line_text;
    return outcome;
}

}  // namespace

Outcome compile32(const Source& source, const Files& files, bool with_files) {
    return compile_source(zq1c::IntWidth::k32, source, files, with_files);
}

Outcome compile16(const Source& source, const Files& files, bool with_files) {
    return compile_source(zq1c::IntWidth::k16, source, files, with_files);
}

}  // namespace width_compile

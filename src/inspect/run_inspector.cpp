// The run of the inspector: options, the file, the reading and the chosen printer.
#include "inspect/run_inspector.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "inspect/command_line.h"
#include "inspect/hex_text.h"
#include "inspect/inspection.h"
#include "inspect/json_printer.h"
#include "inspect/robot_diff.h"
#include "inspect/source_printer.h"
#include "inspect/source_reading.h"
#include "inspect/text_printer.h"
#include "language/robot_format.h"
#include "zq1c.h"

using namespace zq1c;

namespace inspect {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;
constexpr const char* kOutOfMemory = "not enough memory to inspect the file";

std::string too_large(const std::string& name) {
    return name + " is larger than any robot file (at most " +
           std::to_string(robot_format::kMaxFileBytes) + " bytes)";
}

// The whole file, or why not: a folder, or more bytes than any robot file can hold,
// are refused before they are read (a pipe as soon as it passes the bound).
std::optional<std::string> read_robot_bytes(const std::string& name, std::vector<std::uint8_t>& bytes) {
    const std::string cannot = "cannot read " + name;
    int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return cannot;
    struct stat info;
    std::optional<std::string> refusal;
    if (::fstat(descriptor, &info) != 0) refusal = cannot;
    else if (S_ISDIR(info.st_mode)) refusal = name + " is a folder, not a robot file";
    else if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > robot_format::kMaxFileBytes)
        refusal = too_large(name);
    else if (S_ISREG(info.st_mode))
        bytes.reserve(static_cast<std::size_t>(info.st_size));  // no room to spare
    for (char buffer[64 * 1024]; !refusal;) {
        ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) refusal = cannot;
        if (count <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + count);
        if (bytes.size() > robot_format::kMaxFileBytes) refusal = too_large(name);
    }
    ::close(descriptor);
    return refusal;
}

// What one run writes: the report goes to `out` as it is made, messages gather in `err`.
struct Run {
    OutputSink& out;
    std::string& err;
    const std::string& program_path;
    int status = kDone;
};

void show_at(const Inspection& inspection, const InspectOptions& options, Run& run) {
    std::uint16_t address = *options.at;
    if (options.json) run.out.write(json_at(inspection, options.file, address));
    std::optional<std::string> text = text_at(inspection, address);
    if (!text) {
        run.err += "zq1c-inspect: " + options.file + ": the address " + hex4(address) +
                   " lies outside the code (" +
                   counted(inspection.file.header.code_length, "byte") + ")\n";
        run.status = kFailed;
    } else if (!options.json) {
        run.out.write(*text);
    }
}

void show(const Inspection& inspection, const InspectOptions& options, Run& run) {
    if (options.at) return show_at(inspection, options, run);
    if (options.json) {
        write_json_report(inspection, options.file, run.out);
    } else if (options.source) {
        SourceProgram program = source_program(inspection);
        run.out.write(program.text);
        if (program.inexact)
            run.err += "zq1c-inspect: " + options.file + ": " +
                       counted(static_cast<std::size_t>(program.inexact), "place") +
                       " cannot be written as source exactly; see the comments marked "
                       "zq1c-inspect\n";
    } else {
        write_text_report(inspection, options.file, run.out);
    }
}

// A file read and inspected; the inspection's views point into the bytes.
struct LoadedFile {
    std::vector<std::uint8_t> bytes;
    Inspection inspection;
};

// The file read, inspected and, with a debug section, joined by its sources; a file that
// cannot be read or is refused is none (the message is given), a refused one shown as
// JSON first when asked.
std::unique_ptr<LoadedFile> load(const std::string& name, const InspectOptions& options, Run& run) {
    auto file = std::make_unique<LoadedFile>();
    if (std::optional<std::string> refusal = read_robot_bytes(name, file->bytes)) {
        run.err += "zq1c-inspect: " + *refusal + "\n";
        run.status = kFailed;
        return nullptr;
    }
    Inspection& inspection = file->inspection = inspect_robot_file(file->bytes);
    if (inspection.refusal) {
        run.err += "zq1c-inspect: " + name + ": " + problem_text(*inspection.refusal) + "\n";
        if (options.json) write_json_report(inspection, name, run.out);
        run.status = kFailed;
        return nullptr;
    }
    SourceSearch search{name, options.source_dir, run.program_path};
    if (std::shared_ptr<const SourceReading> sources = read_sources(inspection.file, file->bytes, search)) {
        if (sources->matched)
            inspection = inspect_robot_file(file->bytes, sources);
        else
            inspection.sources = sources;
        if (!sources->matched)
            run.err += "zq1c-inspect: " + name + ": note: " + sources->note + "; the names are the file's own\n";
    }
    return file;
}

void warn_checksum(const std::string& name, const Inspection& inspection, Run& run) {
    if (inspection.file.checksum_ok()) return;
    run.err += "zq1c-inspect: " + name + ": byte 1: the stored checksum " + hex4(inspection.file.stored_checksum) +
               " does not match the computed " + hex4(inspection.file.computed_checksum) + "\n";
    run.status = kFailed;
}

// Both files are read before either is compared, so that each refusal is named.
void compare_files(const InspectOptions& options, Run& run) {
    std::unique_ptr<LoadedFile> a = load(options.file, options, run);
    std::unique_ptr<LoadedFile> b = load(options.other_file, options, run);
    if (!a || !b) return;
    // Names from the sources on one side only would make every array and label a
    // change: then both sides are compared by the names the files hold.
    auto matched = [](const LoadedFile& file) {
        return file.inspection.sources && file.inspection.sources->matched;
    };
    if (matched(*a) != matched(*b)) {
        LoadedFile& named = matched(*a) ? *a : *b;
        run.err += "zq1c-inspect: note: only " + (matched(*a) ? options.file : options.other_file) +
                   " has its sources; both files are compared by the names they hold\n";
        named.inspection = inspect_robot_file(named.bytes);
    }
    write_diff_report({a->inspection, options.file}, {b->inspection, options.other_file}, run.out);
    warn_checksum(options.file, a->inspection, run);
    warn_checksum(options.other_file, b->inspection, run);
}

void inspect_file(const InspectOptions& options, Run& run) {
    if (options.diff) return compare_files(options, run);
    std::unique_ptr<LoadedFile> file = load(options.file, options, run);
    if (!file) return;
    const Inspection& inspection = file->inspection;
    show(inspection, options, run);
    warn_checksum(options.file, inspection, run);
}

}  // namespace

int run_inspector(const std::vector<std::string>& args, OutputSink& out, std::string& err,
                  const std::string& program_path) {
    Run run{out, err, program_path};
    ParsedCommandLine parsed = parse_command_line(args);
    if (parsed.options.help) {
        out.write(kInspectUsage);
        return kDone;
    }
    if (parsed.options.version) {
        out.write(std::string("zq1c-inspect ") + zq1c::version() + "\n");
        return kDone;
    }
    if (!parsed.error.empty()) {
        err += "zq1c-inspect: " + parsed.error + "\n" + kInspectUsage;
        return kBadCommandLine;
    }
    // Memory that runs out is a failure like any other: what was written stays written,
    // and the run ends with status 1 and a message.
    try {
        inspect_file(parsed.options, run);
    } catch (const std::bad_alloc&) {
        run.err += "zq1c-inspect: " + parsed.options.file + ": " + kOutOfMemory + "\n";
        run.status = kFailed;
    } catch (const std::length_error&) {
        run.err += "zq1c-inspect: " + parsed.options.file + ": " + kOutOfMemory + "\n";
        run.status = kFailed;
    }
    return run.status;
}

InspectorRun run_inspector(const std::vector<std::string>& args, const std::string& program_path) {
    InspectorRun run;
    StringSink out;
    run.status = run_inspector(args, out, run.err, program_path);
    run.out = std::move(out.text);
    return run;
}

}  // namespace inspect

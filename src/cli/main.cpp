// zq1c: compiles a ZQ1 robot program into a robot file, on disk. With --error-format
// the error goes to standard error in a form that tools read, instead of the report.
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "cli/error_output.h"
#include "zq1c.h"

namespace {

void write_error_form(zq1c::ErrorFormat format, const zq1c::Result& result) {
    std::string text = format == zq1c::ErrorFormat::kJson ? zq1c::cli::json_result(result)
                                                          : zq1c::cli::gnu_error(result);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    // A compile turns running out of memory into TextError 1 itself; memory that runs
    // out around it (reading the arguments, writing the error's form) ends the run
    // with the same status and a line that says so, never with an abort.
    try {
        zq1c::DiskEnvironment disk;
        zq1c::CommandLine command_line = zq1c::parse_command_line(argc, argv);
        zq1c::ErrorFormat format = command_line.error_format;
        // A bad option is an error as well; only the JSON form has a way to say it that
        // names no file.
        bool compiles = command_line.action == zq1c::CommandLineAction::kCompile ||
                        (command_line.action == zq1c::CommandLineAction::kBadOption &&
                         format == zq1c::ErrorFormat::kJson);
        bool explains = command_line.action == zq1c::CommandLineAction::kExplain;
        zq1c::Result result = zq1c::run_parsed_command_line(std::move(command_line),
                                                            argc > 0 ? argv[0] : nullptr, disk);
        if (compiles && format != zq1c::ErrorFormat::kReport) write_error_form(format, result);
        // An explanation that did not reach its reader is a failure, not a success.
        if (explains && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
            std::fputs("zq1c: --explain: the explanation could not be written\n", stderr);
            return 1;
        }
        return result.status;
    } catch (const std::bad_alloc&) {
        std::fputs("zq1c: out of memory\n", stderr);
        return 1;
    }
}

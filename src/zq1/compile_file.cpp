// A robot compiled by the library, as zq1c compiles it, with nothing printed: the
// banner and progress lines are dropped, the error comes back in the gnu form. Built
// once for each width; in the 16-bit build `zq1c` names the 16-bit library.
#include "zq1/compile_file.h"

#include <memory>

#include "cli/error_output.h"
#include "zq1c.h"

namespace zq1c {

namespace {

// The disk, without the compile's console lines.
class QuietDisk : public DiskEnvironment {
public:
    void print(std::string_view) override {}
};

// An output that keeps nothing, for a compile that writes no file.
class DroppedOutput : public OutputFile {
public:
    bool write(std::string_view) override { return true; }
    bool close() override { return true; }
};

// The disk read, never written: what a check compiles leaves every file as it was.
class ReadOnlyDisk : public QuietDisk {
public:
    bool write_file(const std::string&, std::string_view, bool) override { return true; }
    std::unique_ptr<OutputFile> open_output(const std::string&) override {
        return std::make_unique<DroppedOutput>();
    }
};

}  // namespace

zq1::FileOutcome compile_file(const zq1::FileJob& job) {
    Request request;
    request.source_name = job.source_name;
    request.program_path = job.program_path;
    request.options.preprocessed_file = job.preprocessed_file;
    request.options.listing_file = job.listing_file;
    request.options.debug_info = job.debug_info;
    request.print_error_report = false;
    QuietDisk disk;
    ReadOnlyDisk read_only;
    Environment& environment = job.write_files ? static_cast<Environment&>(disk) : read_only;
    Result result = job.all_errors ? compile_all_errors(request, environment) : compile(request, environment);
    zq1::FileOutcome outcome;
    outcome.status = result.status;
    outcome.code_bytes = result.code.size();
    outcome.diagnostic = cli::gnu_error(result);
    // The errors after the first, each in the same form.
    for (std::size_t k = 1; k < result.errors.size(); ++k) {
        Result one;
        one.status = result.status;
        one.error = result.errors[k];
        outcome.diagnostic += cli::gnu_error(one);
    }
    return outcome;
}

}  // namespace zq1c

// libFuzzer target: compiles a source and up to two include files in memory, with
// options taken from the input, and checks what must hold for every input.
//
// Input layout:
//   byte 0       settings: bit 0 -p, bit 1 -l, bit 2 -d; bits 3-4 the output that
//                cannot be written (0 none, 1 the .ZQ!, 2 the robot file, 3 the .lst);
//                bit 5 the source lies in the folder robots/; bit 6 the include files
//                lie in the compiler's folder bin/ instead of the source's; bit 7
//                compile twice and compare the two results.
//   the rest     the source, then up to two include files, separated by the line
//                "----8<----" (a separator after the second include file stays in its
//                text). An include file's first line is its name, as an include line
//                names it (+NAME); the rest is its content.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "zq1c.h"

namespace {

// Turns one fuzz input into a compile request with an in-memory file set, runs the compile and
// aborts on the first broken expectation. The settings byte and the texts become a Case, which
// also holds the output names the compile must use. The compile works on a copy of the Case's
// files, and the checks then compare three things with one another: the returned result, the
// printed text and the written files. The kind of error picks the set of checks. On request, a
// second compile from a fresh copy must agree with the first.
constexpr std::string_view kSeparator = "\n----8<----\n";
constexpr const char* kProgramPath = "bin/zq1c";
constexpr const char* kProgramDir = "bin/";

// One decoded input, const once read. The request and the files go into the compile; the other
// fields tell the checks what to expect of it.
struct Case {
    zq1c::Request request;
    std::string source_dir;
    int unwritable = 0;  // 0 none, 1 .ZQ!, 2 robot file, 3 .lst
    bool twice = false;
    // The full names, folder included, under which the outputs must appear. A written file with a
    // name outside these three fails the check.
    std::string robot_name, preprocessed_name, list_name;
    zq1c::MemoryEnvironment inputs;  // the files before the compile
};

// Aborting makes libFuzzer report a crash and keep the input that caused it, so a broken
// expectation is handled like a real crash.
void fail(const char* what, const std::string& detail = std::string()) {
    std::fprintf(stderr, "\ncompile_fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// The detail is an ordinary argument, so a call that joins strings for it builds them even when
// the expectation holds.
void expect(bool holds, const char* what, const std::string& detail = std::string()) {
    if (!holds) fail(what, detail);
}

bool ends_with(const std::string& text, std::string_view end) {
    // The sizes are compared first because the subtraction would wrap around for a text shorter
    // than its ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

Case read_case(const std::uint8_t* data, std::size_t size) {
    Case c;
    // An empty input counts as settings 0 with an empty source, so it is still compiled and
    // checked.
    std::uint8_t settings = size > 0 ? data[0] : 0;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    rest.remove_prefix(size > 0 ? 1 : 0);

    zq1c::Options& options = c.request.options;
    options.preprocessed_file = settings & 1;
    options.listing_file = settings & 2;
    options.debug_info = settings & 4;
    // Settings 0x52, for example, shift to 10, whose low two bits give 2: the robot file cannot be
    // written. The same byte sets -l (bit 1) and puts the include files in bin/ (bit 6).
    c.unwritable = (settings >> 3) & 3;
    c.source_dir = (settings & 32) ? "robots/" : "";
    std::string include_dir = (settings & 64) ? kProgramDir : c.source_dir;
    c.twice = settings & 128;

    c.request.source_name = c.source_dir + "ROBOT.ZQ1";
    c.request.program_path = kProgramPath;
    c.robot_name = c.source_dir + "ROBOT.ZQ0";
    c.preprocessed_name = c.source_dir + "ROBOT.ZQ!";
    c.list_name = c.source_dir + "ROBOT.lst";

    std::vector<std::string_view> parts;
    // Two cuts give at most three parts. The separator includes the line breaks on both sides, so
    // the part before it loses its last line break. Of two separator lines in a row, only the
    // first cuts: it has used up the line break the second would need, and the second becomes the
    // include file's name.
    for (int i = 0; i < 2; ++i) {
        std::size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.push_back(rest.substr(0, at));
        rest.remove_prefix(at + kSeparator.size());
    }
    // Pushed even when empty, so parts[0], the source, is there for every input.
    parts.push_back(rest);

    c.inputs.files[c.request.source_name] = std::string(parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        std::size_t end_of_name = part.find('\n');
        std::string_view name = part.substr(0, end_of_name);
        // A part of one line is a name without content and gives an empty file. Of two include
        // files with the same name, the second replaces the first.
        std::string_view content =
            end_of_name == std::string_view::npos ? std::string_view() : part.substr(end_of_name + 1);
        std::string path = include_dir + std::string(name);
        // The source keeps its name when an include file claims it.
        if (path != c.request.source_name) c.inputs.files[path] = std::string(content);
    }
    // Indexed by the two-bit setting. Entry 0 is null and must not be dereferenced, which the test
    // on the next line ensures.
    const std::string* unwritable_names[] = {nullptr, &c.preprocessed_name, &c.robot_name, &c.list_name};
    if (c.unwritable) c.inputs.unwritable.push_back(*unwritable_names[c.unwritable]);
    return c;
}

// Reads a 16-bit word, low byte first: bytes 0x2C 0x01 give 300. The casts keep bytes above 127
// from turning negative where char is signed. The caller must know that at + 1 lies inside the
// string.
unsigned word_at(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// The robot file against its layout: header, code, debug section and checksum.
void check_robot_file(const Case& c, const std::string& file, const zq1c::Result& result) {
    // No bounds check here, so each read below relies on an earlier size expectation. Keep that
    // order when adding a field.
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    expect(file.size() >= 24, "robot file shorter than the smallest header");
    expect(byte(0) == 2, "robot file without the format mark 2");
    std::size_t n = byte(5);
    expect(n >= 1 && n <= 31, "robot name length outside 1 to 31");
    // Covers the fixed fields up to the image length at 18 + n.
    expect(file.size() >= 24 + n, "robot file shorter than its header");
    expect(byte(6 + n) == 0, "robot name without its NUL");
    std::size_t code_length = word_at(file, 9 + n);
    for (std::size_t side = 0; side < 4; ++side) expect(byte(14 + n + side) <= 2, "equipment byte above 2");
    std::size_t m = byte(18 + n);
    expect(m == 0 || m == 32, "image length neither 0 nor 32");
    std::size_t code_offset = word_at(file, 3);
    // Must come before the subtraction, which would wrap for an offset that is too small. The
    // author's length is not stored; it follows from where the code starts.
    expect(code_offset >= 23 + n + m && code_offset <= 53 + n + m, "author length outside 1 to 31");
    // With n = 6, m = 0 and code at 41, the author has 41 - 22 - 6 = 13 characters. Its NUL is
    // then byte 38, the reserved word bytes 39 and 40.
    std::size_t a = code_offset - 22 - n - m;
    expect(file.size() >= code_offset + code_length, "robot file shorter than header and code");
    expect(byte(19 + n + m + a) == 0, "author without its NUL");
    expect(word_at(file, 20 + n + m + a) == 0, "reserved word not 0");
    expect(code_length < 32000, "robot code of 32000 bytes or more");
    expect(result.code.size() == code_length &&
               file.compare(code_offset, code_length,
                            std::string(result.code.begin(), result.code.end())) == 0,
           "robot file code differs from the result's code");
    std::size_t end_of_code = code_offset + code_length;
    if (c.request.options.debug_info) {
        // The length 6 is given because the mark includes its NUL, where a view made from the
        // plain literal would stop.
        expect(file.compare(end_of_code, 6, std::string_view("DEBUG\0", 6)) == 0,
               "debug section without its DEBUG mark");
        expect(byte(file.size() - 1) == 255, "debug section not ending in 255");
    } else {
        expect(file.size() == end_of_code, "bytes behind the code without -d");
    }
    unsigned sum = 0;
    // Bytes 0 to 4 stay out of the sum: the format mark, the checksum itself and the code offset.
    // The mask keeps the sum to 16 bits, like the stored word.
    for (std::size_t i = 5; i < file.size(); ++i) sum = (sum + byte(i)) & 0xFFFF;
    expect(word_at(file, 1) == sum, "checksum differs from the sum of bytes 5 to the end");
}

void check_success(const Case& c, const zq1c::MemoryEnvironment& env, const zq1c::Result& result) {
    const zq1c::Options& options = c.request.options;
    expect(result.error.kind == zq1c::ErrorKind::kNone, "status 0 with an error");
    expect(env.printed.rfind("Preprocessor\n", 0) == 0, "success not starting with Preprocessor");
    expect(contains(env.printed, "Pass 1\nPass 2\nOk!\n<" + c.robot_name + ">\n"),
           "success without its progress lines", env.printed);
    expect(ends_with(env.printed, "Good Luck !\n\n"), "success not ending in Good Luck !", env.printed);
    expect(c.unwritable != 2, "success although the robot file cannot be written");
    expect(!(c.unwritable == 3 && options.listing_file), "success although the listing cannot be written");
    auto robot = env.written.find(c.robot_name);
    expect(robot != env.written.end(), "success without a robot file");
    check_robot_file(c, robot->second, result);
    // Works both ways: the file must exist with the option and must not exist without it.
    expect(env.written.count(c.preprocessed_name) == (options.preprocessed_file ? 1u : 0u), ".ZQ! against -p");
    expect(env.written.count(c.list_name) == (options.listing_file ? 1u : 0u), "listing against -l");
}

void check_compile_error(const Case& c, const zq1c::MemoryEnvironment& env, const zq1c::Result& result) {
    const zq1c::CompileError& error = result.error;
    expect(error.number >= 0 && error.number <= 39, "compile error number outside 0 to 39");
    expect(!error.message.empty() && error.message != "Unknown error", "compile error without its message");
    std::string error_line = "ERROR " + std::to_string(error.number) + ": " + error.message;
    expect(contains(env.printed, "\n" + error_line + "\n"), "error line missing", env.printed);
    expect(ends_with(env.printed, "\nSorry !\n\n"), "error report not ending in Sorry !", env.printed);
    // Error 33 carries a second number, -7 to -1, and a reason printed on a line of its own after
    // a tab. For other errors that number must be 0.
    if (error.number == 33) {
        expect(error.expr_error >= -7 && error.expr_error <= -1, "ERROR 33 without its reason");
        expect(ends_with(env.printed, "\t" + error.expr_reason + "\n\nSorry !\n\n"), "reason line missing",
               env.printed);
    } else {
        expect(error.expr_error == 0, "an expression reason with another error");
    }
    // Stays empty for an error without a line, so the listing expected below then starts directly
    // with the error line.
    std::string location;
    if (error.has_line) {
        location = error.file_name + "(" + std::to_string(error.line) + "): " + error.line_text + "\n";
        expect(contains(env.printed, location), "location line missing", env.printed);
    }
    // The place in the source as written: a span inside its line, in a file the compile read.
    const zq1c::SourcePlace& place = error.place;
    expect(!place.file.empty(), "an error placed in no file");
    if (place.line > 0) {
        // Columns count from 1 and the end column is exclusive. In a line of 5 characters, columns
        // 5 to 6 cover the last one, and 6 to 6 is an empty span behind it.
        expect(place.column >= 1 && place.end_column >= place.column &&
                   place.end_column <= static_cast<int>(place.source_line.size()) + 1,
               "an error's span outside its line", place.source_line);
        expect(place.file_index >= 0 && place.file_index < static_cast<int>(result.file_names.size()),
               "an error placed in a file the compile did not read");
    } else {
        expect(place.column == 0 && place.end_column == 0, "columns of an error in no line");
    }
    // Only a listing that cannot be written fails after the robot file.
    expect(!env.written.count(c.robot_name) || error.number == 1, "robot file written before an error");
    if (c.request.options.listing_file && c.unwritable != 3) {
        auto listing = env.written.find(c.list_name);
        expect(listing != env.written.end(), "error with -l but no listing");
        // The listing adds the expression number in brackets, for example [-3] after error 33 and
        // [0] after others.
        std::string expected = location + error_line + " [" + std::to_string(error.expr_error) + "]\n";
        expect(listing->second == expected, "listing after an error holds more than the error",
               listing->second + "\n-- expected --\n" + expected);
    }
}

void check_text_error(const Case& c, const zq1c::MemoryEnvironment& env, const zq1c::Result& result) {
    const zq1c::CompileError& error = result.error;
    // Here the status is the error number itself, while a compile error has status 1 whatever its
    // number.
    expect(error.number >= 1 && error.number <= 4 && error.number == result.status,
           "TextError number differs from the status");
    std::string report = "\n\nTextError " + std::to_string(error.number) + ": " + error.message + " !!!\n\n";
    expect(ends_with(env.printed, report), "TextError report missing", env.printed);
    // The source is always there; only an unwritable .ZQ! or memory can fail the store.
    expect(error.number == 1 || (error.number == 3 && c.unwritable == 1 && c.request.options.preprocessed_file),
           "TextError without a cause");
    expect(!env.written.count(c.robot_name), "robot file written before a TextError");
}

void check(const Case& c, const zq1c::MemoryEnvironment& env, const zq1c::Result& result) {
    const zq1c::Options& options = c.request.options;
    expect(result.status >= 0 && result.status <= 4, "status outside 0 to 4");
    for (const auto& [name, bytes] : env.written) {
        expect(name == c.robot_name || name == c.preprocessed_name || name == c.list_name,
               "a file written under another name", name);
    }
    expect(options.preprocessed_file || !env.written.count(c.preprocessed_name), ".ZQ! written without -p");
    expect(options.listing_file || !env.written.count(c.list_name), "listing written without -l");
    switch (result.error.kind) {
    case zq1c::ErrorKind::kNone:
        expect(result.status == 0, "no error but a status");
        check_success(c, env, result);
        break;
    case zq1c::ErrorKind::kCompile:
        expect(result.status == 1, "compile error with a status other than 1");
        check_compile_error(c, env, result);
        break;
    case zq1c::ErrorKind::kText:
        check_text_error(c, env, result);
        break;
    case zq1c::ErrorKind::kUsage:
        // The request is built directly from the settings byte and no command line is parsed, so
        // this kind cannot be right for any input.
        expect(false, "a compile refused as a command line's bad option");
        break;
    }
}

// A second compile in the same process must not see anything of the first.
void check_same(const zq1c::MemoryEnvironment& a, const zq1c::Result& ra, const zq1c::MemoryEnvironment& b,
                const zq1c::Result& rb) {
    expect(ra.status == rb.status, "second compile: another status");
    expect(a.printed == b.printed, "second compile: another text", a.printed + "\n--\n" + b.printed);
    expect(a.written == b.written, "second compile: other files");
    expect(ra.code == rb.code, "second compile: other code");
    // Names, macros and statements are compared by count only; the code, the printed text and the
    // written files are compared in full.
    expect(ra.names.size() == rb.names.size() && ra.macros.size() == rb.macros.size() &&
               ra.statements.size() == rb.statements.size() && ra.file_names == rb.file_names,
           "second compile: another program");
    expect(ra.error.number == rb.error.number && ra.error.line == rb.error.line &&
               ra.error.line_text == rb.error.line_text,
           "second compile: another error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Case c = read_case(data, size);
    // The compile writes into its environment, so it gets a copy; the Case's own files stay as
    // they were for the second compile.
    zq1c::MemoryEnvironment env = c.inputs;
    zq1c::Result result = zq1c::compile(c.request, env);
    check(c, env, result);
    if (c.twice) {
        zq1c::MemoryEnvironment again = c.inputs;
        zq1c::Result second = zq1c::compile(c.request, again);
        check_same(env, result, again, second);
    }
    return 0;
}

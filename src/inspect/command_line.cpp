// Reading the inspector's arguments.
#include "inspect/command_line.h"

#include "base/char_class.h"

namespace inspect {

// Turns the inspector's argument strings into InspectOptions or a one-line refusal, and holds the
// usage text. parse_command_line makes one pass that sets flags and gathers file names, so options
// and files may come in any order; which of them go together is checked only after the pass.
// parse_address serves --at, and its empty result becomes a refusal there. A refusal still carries
// the options read so far, so a caller has to look at the error before using them.
const char* const kInspectUsage =
    "Usage: zq1c-inspect [--json | --source] [--at ADDR] [--source-dir DIR] ROBOT.ZQ0\n"
    "       zq1c-inspect --diff [--source-dir DIR] A.ZQ0 B.ZQ0\n"
    "  (no option)  header, checks, picture, the code one statement a line, names\n"
    "  --at ADDR    the statement holding the code address ADDR (decimal, #hex or 0xhex)\n"
    "               and its source line FILE(LINE) when the file has a debug section\n"
    "  --json       the whole reading (or the --at answer) as one JSON document\n"
    "  --source     the robot as a ZQ1 program that compiles to the same code\n"
    "  --source-dir DIR  where the sources named by the debug section stand (default:\n"
    "               beside the robot file); sources that compile to the file's bytes\n"
    "               give their names and lines\n"
    "  --diff       what changed from A to B: header fields, code size, the statements\n"
    "               removed and added (with their source lines), and a summary line\n"
    "  --help       this text\n"
    "  --version    the program's name and version\n";

std::optional<std::uint16_t> parse_address(const std::string& text) {
    std::size_t from = 0;
    unsigned base = 10;
    if (text.rfind('#', 0) == 0) {
        from = 1;
        base = 16;
    } else if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0) {
        from = 2;
        base = 16;
    }
    // A bare "#" or "0x", like the empty text, leaves no digits and is no address.
    if (from >= text.size()) return std::nullopt;
    unsigned long value = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        int digit = zq1c::hex_digit_value(text[i]);
        // The test against the base keeps A to F out of a decimal address: "1A" is refused where
        // "#1A" gives 26.
        if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
        value = value * base + static_cast<unsigned>(digit);
        // Checked after each digit, so value is at most FFFF before the next multiplication and
        // cannot overflow however long the text is; #10000 stops at its fifth digit.
        if (value > 0xFFFF) return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    InspectOptions& options = parsed.options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--source") {
            options.source = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--at") {
            if (i + 1 >= args.size()) return {options, "--at needs an address"};
            // The step of i consumes the address, so the loop does not take it for a file name;
            // the message below then quotes that same argument.
            options.at = parse_address(args[++i]);
            if (!options.at) return {options, "bad address for --at: " + args[i]};
        } else if (arg == "--diff") {
            options.diff = true;
        } else if (arg == "--source-dir") {
            // An empty folder is refused because an empty source_dir already means "beside the
            // robot file".
            if (i + 1 >= args.size() || args[i + 1].empty()) return {options, "--source-dir needs a folder"};
            options.source_dir = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return {options, "unknown option " + arg};
        } else {
            // A lone "-" and an empty argument land here as file names, since an option needs a
            // dash and something behind it.
            files.push_back(arg);
        }
    }
    // Help and version pass over the file and combination checks below, so --help needs no robot
    // file; an unknown option or a bad value has already been refused in the loop.
    if (options.help || options.version) return parsed;
    if (files.empty()) return {options, options.diff ? "--diff needs two robot files" : "no robot file given"};
    if (options.diff) {
        if (files.size() != 2) return {options, "--diff needs two robot files"};
        if (options.json || options.source || options.at) return {options, "--diff takes no --json, --source or --at"};
        options.other_file = files[1];
    } else if (files.size() > 1) {
        return {options, "one robot file at a time"};
    }
    options.file = files[0];
    if (options.json && options.source) return {options, "--json already holds the source; give one of them"};
    if (options.source && options.at) return {options, "--source writes the whole program; it takes no --at"};
    return parsed;
}

}  // namespace inspect

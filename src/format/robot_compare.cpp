// Reads the two robot files only as far as the format says where their parts lie; a
// file that ends early is a difference, never a read past its end.
#include "format/robot_compare.h"

#include <cstring>

#include "language/robot_format.h"

namespace zq1c::format {
namespace {

namespace rf = robot_format;

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    bool failed = false;

    unsigned byte() {
        if (at >= bytes.size()) {
            failed = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes[at++]);
    }
    unsigned word() {
        unsigned low = byte();
        return low | (byte() << 8);
    }
    std::string_view text() {  // up to its NUL, which is stepped over
        std::size_t end = bytes.find('\0', at);
        if (end == std::string_view::npos) {
            failed = true;
            at = bytes.size();
            return {};
        }
        std::string_view found = bytes.substr(at, end - at);
        at = end + 1;
        return found;
    }
};

// Where the code ends: the code offset plus the code length of the header.
std::size_t code_end(std::string_view file) {
    Reader r{file};
    r.at = rf::kCodeOffsetField;
    std::size_t offset = r.word();
    r.at = rf::kNameLengthField;
    std::size_t name_length = r.byte();
    r.at = rf::code_length_field(name_length);
    std::size_t length = r.word();
    return r.failed ? std::string_view::npos : offset + length;
}

// Steps over the file names and the names; where the lines block begins.
std::size_t lines_block(std::string_view file, std::size_t debug) {
    Reader r{file, debug};
    if (r.text() != rf::kDebugMark) return std::string_view::npos;
    while (!r.failed && !r.text().empty()) {
    }
    while (!r.failed && !r.text().empty()) r.at += 4;  // the size and the address
    return r.failed || r.at > file.size() ? std::string_view::npos : r.at;
}

struct LineEntry {
    unsigned file = 0, line = 0, address = 0;
};

// The main-file line whose code holds `address`, from the line table of `file`.
int line_of_address(std::string_view file, std::size_t lines, unsigned address) {
    Reader r{file, lines};
    int best = 0;
    while (true) {
        unsigned index = r.byte();
        if (r.failed || index == rf::kLinesEnd) return best;
        LineEntry e{index, r.word(), r.word()};
        if (r.failed || e.address > address) return best;
        if (e.file == 0) best = static_cast<int>(e.line);
    }
}

RobotComparison differ(std::string what, int line = 0) { return {false, std::move(what), line}; }

RobotComparison compare_lines(std::string_view before, std::size_t at_before,
                              std::string_view after, std::size_t at_after,
                              const LineMap& lines) {
    Reader b{before, at_before}, a{after, at_after};
    while (true) {
        unsigned file_b = b.byte(), file_a = a.byte();
        if (b.failed || a.failed) return differ("the debug section's line table is cut short");
        if (file_b == rf::kLinesEnd || file_a == rf::kLinesEnd) {
            if (file_b == file_a) break;
            return differ("the debug section's line table has another length");
        }
        LineEntry eb{file_b, b.word(), b.word()}, ea{file_a, a.word(), a.word()};
        if (b.failed || a.failed) return differ("the debug section's line table is cut short");
        int old_line = eb.file == 0 ? static_cast<int>(eb.line) : 0;
        if (eb.file != ea.file || eb.address != ea.address)
            return differ("the code of a line begins elsewhere", old_line);
        unsigned expected = eb.file == 0 ? static_cast<unsigned>(lines.map(old_line)) & 0xFFFF
                                         : eb.line;
        if (ea.line != expected) return differ("a line's code moved to another line", old_line);
    }
    if (b.at != before.size() || a.at != after.size())
        return differ("the robot files go on past the debug section");
    return {};
}

}  // namespace

RobotComparison compare_robots(std::string_view before, std::string_view after,
                               const LineMap& lines) {
    std::size_t end_b = code_end(before), end_a = code_end(after);
    if (end_b == std::string_view::npos || end_b > before.size())
        return differ("the first robot file is cut short");
    if (end_a != end_b || end_a > after.size()) return differ("the code has another length");
    // The mark, then everything from the code offset to the code's end; the checksum
    // covers the debug section too, whose line numbers may move.
    if (before[0] != after[0] || before.substr(rf::kCodeOffsetField, end_b - rf::kCodeOffsetField) !=
                                     after.substr(rf::kCodeOffsetField, end_a - rf::kCodeOffsetField)) {
        std::size_t at = rf::kCodeOffsetField;
        while (at < end_b && before[at] == after[at]) ++at;
        std::size_t code_start = Reader{before, rf::kCodeOffsetField}.word();
        std::size_t lines_at = lines_block(before, end_b);
        if (at < code_start || lines_at == std::string_view::npos)
            return differ("the robot's header differs");
        return differ("the code differs",
                      line_of_address(before, lines_at, static_cast<unsigned>(at - code_start)));
    }
    std::size_t lines_b = lines_block(before, end_b), lines_a = lines_block(after, end_a);
    if (lines_b == std::string_view::npos || lines_a == std::string_view::npos)
        return differ("a robot file has no readable debug section");
    if (before.substr(end_b, lines_b - end_b) != after.substr(end_a, lines_a - end_a))
        return differ("the debug section's files or names differ");
    return compare_lines(before, lines_b, after, lines_a, lines);
}

}  // namespace zq1c::format

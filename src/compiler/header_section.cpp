// The robot's header section: reads ROBOT, AUTHOR, COLOR, IMAGE and the four sides into
// the RobotHeader, line by line up to START:, and checks what a robot must have there.
#include "compiler/header_section.h"

#include <algorithm>
#include <cstring>

#include "base/char_class.h"
#include "driver/error_report.h"
#include "language/header_directives.h"
#include "language/robot_format.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// ROBOT and AUTHOR: one double-quoted text that ends the line, no escapes.
std::string read_quoted_text(CompileState& state, const TextNode* line, const char* rest) {
    rest = skip_blanks(rest);
    if (*rest != '"') report_error(state, kErrQuotationExpected, line);
    const char* closing = std::strchr(rest + 1, '"');
    if (!closing || closing[1] != '\0') report_error(state, kErrQuotationExpected, line);
    std::string text(rest + 1, closing);
    // The robot file and the simulator keep these texts in 32-byte buffers.
    if (text.size() > static_cast<std::size_t>(limits::kMaxRobotText)) {
        report_error(state, kErrTooBigName, line,
                     error_about(std::string_view(rest, static_cast<std::size_t>(closing + 1 - rest))));
    }
    return text;
}

void read_robot(CompileState& state, RobotHeader& header, const TextNode* line,
                const char* rest) {
    header.robot_name = read_quoted_text(state, line, rest);
}

void read_author(CompileState& state, RobotHeader& header, const TextNode* line,
                 const char* rest) {
    header.author_name = read_quoted_text(state, line, rest);
}

// Six digits, read as three bytes in text order; a non-digit reads as 0.
void read_color(CompileState& state, RobotHeader& header, const TextNode* line,
                const char* rest) {
    rest = skip_blanks(rest);
    if (std::strlen(rest) != 6) {
        report_error(state, kErrSyntax, line, error_about(rest));
    }
    for (int i = 0; i < 3; ++i)
        header.color[i] = static_cast<std::uint8_t>(
            lenient_hex_digit_value(rest[2 * i]) << 4 | lenient_hex_digit_value(rest[2 * i + 1]));
}

// Pairs of digits, blanks allowed anywhere, continuing where the last IMAGE line
// stopped. Bytes past the picture are counted (START: refuses them) but not stored;
// the count stops one past the picture so that it cannot wrap back to a full one.
void read_image(CompileState& state, RobotHeader& header, const TextNode* line,
                const char* rest) {
    bool high_digit_read = false;
    for (const char* c = skip_blanks(rest); *c; ++c) {
        if (is_blank(*c)) continue;
        // A picture with a stray letter is a typing error, not a dark pixel.
        if (!is_hex_digit(*c)) report_error(state, kErrImageNotFull, line);
        int digit = hex_digit_value(*c);
        bool stored = header.image_count < robot_format::kPictureBytes;
        if (!high_digit_read) {
            if (stored) header.image[header.image_count] = static_cast<std::uint8_t>(digit << 4);
        } else {
            if (stored) header.image[header.image_count] |= static_cast<std::uint8_t>(digit);
            if (header.image_count <= robot_format::kPictureBytes) ++header.image_count;
        }
        high_digit_read = !high_digit_read;
    }
    if (high_digit_read) report_error(state, kErrImageNotFull, line);
}

void read_side(CompileState& state, RobotHeader& header, const TextNode* line, const char* rest,
               int side) {
    rest = skip_blanks(rest);
    std::uint8_t part = robot_format::kNothing;
    if (std::strcmp(rest, robot_format::kPartNames[robot_format::kEye]) == 0)
        part = robot_format::kEye;
    else if (std::strcmp(rest, robot_format::kPartNames[robot_format::kGun]) == 0)
        part = robot_format::kGun;
    else {
        report_error(state, kErrSyntax, line, error_about(rest));
    }
    header.parts[side] = part;
}

template <int side>
void read_side_of(CompileState& state, RobotHeader& header, const TextNode* line,
                  const char* rest) {
    read_side(state, header, line, rest, side);
}

using DirectiveReader = void (*)(CompileState& state, RobotHeader& header, const TextNode* line,
                                 const char* rest);

DirectiveReader reader_of(HeaderDirective directive) {
    switch (directive) {
    case HeaderDirective::kRobot: return read_robot;
    case HeaderDirective::kAuthor: return read_author;
    case HeaderDirective::kColor: return read_color;
    case HeaderDirective::kImage: return read_image;
    case HeaderDirective::kFront: return read_side_of<0>;
    case HeaderDirective::kRight: return read_side_of<1>;
    case HeaderDirective::kBack: return read_side_of<2>;
    case HeaderDirective::kLeft: return read_side_of<3>;
    }
    return nullptr;
}

// The sides' codes in the robot file follow the order of their directives.
static_assert(directive_word(HeaderDirective::kFront) == robot_format::kSideNames[0] &&
              directive_word(HeaderDirective::kRight) == robot_format::kSideNames[1] &&
              directive_word(HeaderDirective::kBack) == robot_format::kSideNames[2] &&
              directive_word(HeaderDirective::kLeft) == robot_format::kSideNames[3]);

// The word of a header line that is no directive, for the error's place.
std::string_view first_word(const char* text) {
    std::string_view rest(text);
    return rest.substr(0, std::min(rest.find_first_of(" \t"), rest.size()));
}

void read_header_line(CompileState& state, RobotHeader& header, const TextNode* line,
                      const char* text) {
    // Tried in the table's order; the first word that matches decides the line.
    for (std::size_t i = 0; i < kHeaderDirectives.size(); ++i) {
        std::string_view keyword = kHeaderDirectives[i];  // a literal: NUL-terminated
        if (keyword[0] != text[0]) continue;              // a quick look before the whole word
        if (const char* rest = match_keyword(keyword.data(), text)) {
            reader_of(header_directive_at(i))(state, header, line, rest);
            return;
        }
    }
    report_error(state, kErrUnknownCommandBeforeStart, line, error_about(first_word(text)));
}

// A picture of the wrong size is reported at START:, where its count is checked; its
// place is the last IMAGE line, which the count stopped at.
void check_header_at_start(CompileState& state, const RobotHeader& header,
                           const TextNode* start_line, const ListLine& last_image) {
    if (header.robot_name.empty()) report_error(state, kErrRobotNameNeeded, start_line);
    if (header.author_name.empty()) report_error(state, kErrAuthorNameNeeded, start_line);
    if (header.image_count != 0 && header.image_count != robot_format::kPictureBytes) {
        report_error(state, kErrImageNotFull, start_line,
                     last_image ? error_at_place(last_image.file, last_image.line) : ErrorSubject{});
    }
}

}  // namespace

const char* match_keyword(const char* keyword, const char* line) {
    // A mismatch, the line's NUL included, stops the comparison.
    for (; *keyword; ++keyword, ++line)
        if (*keyword != *line) return nullptr;
    return is_blank(*line) ? line : nullptr;
}

int lenient_hex_digit_value(char c) { return std::max(hex_digit_value(c), 0); }

RobotHeader read_header_section(CompileState& state, const PreprocessedProgram& program) {
    RobotHeader header;
    ListLine last_image;
    for (const ListLine& line : lines_of(program.lines)) {
        if (line == program.start_line) {
            check_header_at_start(state, header, &line, last_image);
            return header;
        }
        const char* text = skip_blanks(line.text);
        if (match_keyword(directive_word(HeaderDirective::kImage).data(), text)) last_image = line;
        read_header_line(state, header, &line, text);
    }
    report_error(state, kErrSyntax, nullptr);
}

}  // namespace zq1c

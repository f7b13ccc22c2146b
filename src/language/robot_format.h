// The robot file's format: where its fixed fields sit, its marks and codes, and its
// checksum. The compiler writes by it, its header reader and the inspector read by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/limits.h"

namespace zq1c::robot_format {

inline constexpr std::uint8_t kMark = 2;            // the file's first byte
inline constexpr std::size_t kChecksumField = 1;    // a 16-bit word, low byte first
inline constexpr std::size_t kCodeOffsetField = 3;  // where the code begins, a 16-bit word
inline constexpr std::size_t kNameLengthField = 5;  // the robot name's length, then its text
// The mark, the checksum and the code offset are not summed.
inline constexpr std::size_t kChecksumFrom = kNameLengthField;
inline constexpr int kPictureBytes = limits::kImageBytes;  // a picture has 0 or 32 bytes

// The code length field follows the name, its NUL and the variable count.
inline constexpr std::size_t code_length_field(std::size_t name_length) {
    return kNameLengthField + 1 + name_length + 1 + 2;
}

// Sides in the order of their codes; what is mounted on one: 0 nothing, 1 EYE, 2 GUN.
inline constexpr int kSideCount = 4;
inline constexpr const char* kSideNames[kSideCount] = {"FRONT", "RIGHT", "BACK", "LEFT"};
inline constexpr std::uint8_t kNothing = 0;
inline constexpr std::uint8_t kEye = 1;
inline constexpr std::uint8_t kGun = 2;
inline constexpr const char* kPartNames[] = {"nothing", "EYE", "GUN"};
inline constexpr std::uint8_t kLastPart = kGun;

// The debug section opens with the text "DEBUG" and its NUL; its lines block ends with
// the byte 255 where a file index would stand.
inline constexpr std::string_view kDebugMark = "DEBUG";
inline constexpr std::uint8_t kLinesEnd = 255;

// The largest robot file the format can describe: a header and code as long as their
// 16-bit offset and length allow, and a debug section of 255 file names and 65,536
// names of 99 characters each, with a line entry (file, line, address: 5 bytes) for
// each of 65,536 lines of each of the 255 files. About 90 MB.
inline constexpr std::size_t kMaxFileBytes =
    0xFFFF + 0xFFFF + kDebugMark.size() + 1 + 255 * (limits::kMaxFileName + 1) + 1 +
    65536 * (limits::kMaxName + 1 + 4) + 1 + std::size_t{255} * 65536 * 5 + 1;

// The 16-bit sum, wrapping, of every byte of the file from kChecksumFrom on.
inline std::uint16_t checksum(std::span<const std::uint8_t> file) {
    std::uint16_t sum = 0;
    for (std::size_t i = kChecksumFrom; i < file.size(); ++i)
        sum = static_cast<std::uint16_t>(sum + file[i]);
    return sum;
}

}  // namespace zq1c::robot_format

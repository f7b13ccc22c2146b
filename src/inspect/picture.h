// The robot's 32-byte picture as a 16 x 16 preview: row by row, two bytes a row (the
// left byte first), each byte high bit first, '#' for a set bit and '.' for a clear one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace inspect {

inline constexpr int kPictureSide = 16;
inline constexpr const char* kPictureReading =
    "16 x 16, one bit a pixel: two bytes a row, the left byte first, high bit first";

// The rows of the preview; none when the file holds no picture.
std::vector<std::string> picture_rows(const std::vector<std::uint8_t>& picture);

}  // namespace inspect

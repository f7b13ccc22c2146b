// The picture preview.
#include "inspect/picture.h"

namespace inspect {

// Turns picture bytes into rows of '#' and '.', two bytes a row; an empty picture gives no rows,
// and an odd last byte is dropped because a row needs both.
std::vector<std::string> picture_rows(const std::vector<std::uint8_t>& picture) {
    std::vector<std::string> rows;
    constexpr std::size_t kRowBytes = kPictureSide / 8;
    for (std::size_t first = 0; first + kRowBytes <= picture.size(); first += kRowBytes) {
        std::string row;
        for (std::size_t b = first; b < first + kRowBytes; ++b)
            for (int bit = 7; bit >= 0; --bit) row += (picture[b] >> bit) & 1 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace inspect

// Replacing a file as a whole: the bytes go to a fresh file in the same folder, which is
// renamed over the target only once every write, the flush and the close succeeded.
// A full disk or a failing device then never leaves a truncated file in its place.
#include "output/file_replace.h"

#include <cstdio>

namespace {

constexpr int kTemporaryNameTries = 100;

// A new file beside `path` ("x": never an existing one, which may be another run's).
std::FILE* create_temporary(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = path + ".tmp" + (attempt ? std::to_string(attempt) : std::string());
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    }
    return nullptr;
}

bool write_all(std::FILE* file, const ByteBuffer& bytes) {
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool replace_file(const std::string& path, const ByteBuffer& bytes) {
    std::string temporary;
    std::FILE* file = create_temporary(path, temporary);
    if (!file) return false;
    if (write_all(file, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

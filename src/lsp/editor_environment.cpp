// Reads for a compile in the editor: the compile's own outputs, then open buffers,
// then the disk. Nothing is ever written to disk.
#include "lsp/editor_environment.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

using namespace zq1c;

namespace lsp {
namespace {

bool is_regular_file(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A regular file only (no device or pipe), refused by its size before it is read.
ReadStatus read_disk_file(const std::string& path, std::size_t limit, std::string& bytes) {
    struct stat info;
    if (!is_regular_file(path, info)) return ReadStatus::kNone;
    if (static_cast<std::uint64_t>(info.st_size) > limit) return ReadStatus::kTooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadStatus::kNone;
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    // The file may have grown since it was measured.
    if (bytes.size() > limit) {
        bytes.clear();
        return ReadStatus::kTooLarge;
    }
    return ReadStatus::kRead;
}

}  // namespace

std::string EditorEnvironment::path_of(const std::string& name) const {
    return !name.empty() && name[0] == '/' ? name : folder_ + name;
}

bool EditorEnvironment::on_disk(const std::string& path) const {
    return in_folder_ || (!path.empty() && path[0] == '/');
}

bool EditorEnvironment::read_file(const std::string& name, std::string& bytes) {
    return read_file_within(name, std::numeric_limits<std::size_t>::max(), bytes) ==
           ReadStatus::kRead;
}

ReadStatus EditorEnvironment::read_file_within(const std::string& name, std::size_t limit,
                                               std::string& bytes) {
    if (files.count(name)) return MemoryEnvironment::read_file_within(name, limit, bytes);
    std::string path = path_of(name);
    if (const Document* open = documents_.find_by_path(path)) {
        if (open->text.size() > limit) return ReadStatus::kTooLarge;
        bytes = open->text;
    } else if (!on_disk(path)) {
        return ReadStatus::kNone;
    } else if (ReadStatus read = read_disk_file(path, limit, bytes); read != ReadStatus::kRead) {
        return read;
    }
    reads_.push_back({path, bytes});
    return ReadStatus::kRead;
}

const EditorEnvironment::Read* EditorEnvironment::first_read_of(const std::string& name) const {
    std::string path = path_of(name);
    for (const Read& read : reads_)
        if (read.path == path) return &read;
    return nullptr;
}

// A file on disk is known by its device and inode, so that two spellings of one file
// are one; an open buffer without a file by its normalised path.
std::string EditorEnvironment::file_identity(const std::string& name) {
    struct stat info;
    std::string path = path_of(name);
    if (on_disk(path) && is_regular_file(path, info))
        return "inode:" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    if (documents_.find_by_path(path)) return "buffer:" + normal_path(path);
    return MemoryEnvironment::file_identity(name);
}

}  // namespace lsp

// Reads for a compile in the editor: the compile's own outputs, then open buffers,
// then the disk. Nothing is ever written to disk.
#include "lsp/editor_environment.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

using namespace zq1c;

namespace lsp {
namespace {

bool is_regular_file(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool read_disk_file(const std::string& path, std::string& bytes) {
    struct stat info;
    if (!is_regular_file(path, info)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return true;
}

}  // namespace

std::string EditorEnvironment::path_of(const std::string& name) const {
    return !name.empty() && name[0] == '/' ? name : folder_ + name;
}

bool EditorEnvironment::read_file(const std::string& name, std::string& bytes) {
    if (files.count(name)) return MemoryEnvironment::read_file(name, bytes);
    std::string path = path_of(name);
    if (const Document* open = documents_.find_by_path(path)) {
        bytes = open->text;
    } else if (!read_disk_file(path, bytes)) {
        return false;
    }
    reads_.push_back({path, bytes});
    return true;
}

// A file on disk is known by its device and inode, so that two spellings of one file
// are one; an open buffer without a file by its normalised path.
std::string EditorEnvironment::file_identity(const std::string& name) {
    struct stat info;
    std::string path = path_of(name);
    if (is_regular_file(path, info))
        return "inode:" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    if (documents_.find_by_path(path)) return "buffer:" + normal_path(path);
    return MemoryEnvironment::file_identity(name);
}

}  // namespace lsp

// The playground's file store, with the refusals of a disk.
#include "memory_files.h"

namespace playground {

std::string normal_name(const std::string& name) {
    // A plain name, as the page's tabs have them, is its own normal name.
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos) {
        return name;
    }
    bool absolute = !name.empty() && name[0] == '/';
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string piece = name.substr(start, end - start);
        if (piece == "..") {
            if (!pieces.empty() && pieces.back() != "..") {
                pieces.pop_back();
            } else if (!absolute) {
                pieces.push_back(piece);
            }
        } else if (!piece.empty() && piece != ".") {
            pieces.push_back(piece);
        }
        start = end + 1;
    }
    std::string normal = absolute ? "/" : "";
    for (std::size_t i = 0; i < pieces.size(); ++i) normal += (i ? "/" : "") + pieces[i];
    return normal;
}

void MemoryFiles::add(const std::string& name, std::string bytes) {
    files_[normal_name(name)] = std::move(bytes);
}

// Some file lies beneath `normal`: a folder is there.
bool MemoryFiles::holds_files_beneath(const std::string& normal) const {
    std::string inside = normal == "/" ? normal : normal + "/";
    auto next = files_.lower_bound(inside);
    return next != files_.end() && next->first.compare(0, inside.size(), inside) == 0;
}

// The working folder exists, and so do the folders outside it (absolute, or above it),
// which are the machine's and not the page's; a folder inside it exists where a file
// lies beneath it.
bool MemoryFiles::folder_exists(const std::string& folder) const {
    if (folder.empty() || folder[0] == '/' || folder == ".." || folder.rfind("../", 0) == 0) return true;
    return holds_files_beneath(folder);
}

// The disk refuses a file where a folder lies (EISDIR), beneath a file (ENOTDIR) and in
// a folder that does not exist (ENOENT).
bool MemoryFiles::can_write(const std::string& normal) const {
    if (normal.empty() || normal == "/" || normal == "..") return false;
    if (normal.size() >= 3 && normal.compare(normal.size() - 3, 3, "/..") == 0) return false;
    if (holds_files_beneath(normal)) return false;
    std::size_t slash = normal.rfind('/');
    if (slash == std::string::npos) return true;
    for (std::size_t at = normal.find('/', 1); at != std::string::npos && at <= slash; at = normal.find('/', at + 1)) {
        if (files_.count(normal.substr(0, at))) return false;
    }
    return folder_exists(normal.substr(0, slash == 0 ? 1 : slash));
}

bool MemoryFiles::read_file(const std::string& name, std::string& bytes) {
    auto found = files_.find(normal_name(name));
    if (found == files_.end()) return false;
    bytes = found->second;
    return true;
}

bool MemoryFiles::write_file(const std::string& name, std::string_view bytes, bool) {
    if (name.empty() || name.back() == '/') return false;
    std::string normal = normal_name(name);
    if (!can_write(normal)) return false;
    files_[normal] = std::string(bytes);
    for (auto& file : written_) {
        if (file.first == name) {
            file.second = std::string(bytes);
            return true;
        }
    }
    written_.emplace_back(name, std::string(bytes));
    return true;
}

std::string MemoryFiles::file_identity(const std::string& name) {
    std::string normal = normal_name(name);
    return files_.count(normal) ? normal : std::string();
}

}  // namespace playground

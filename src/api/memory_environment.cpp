// Files in memory: inputs by name, outputs collected and readable again, and the run's
// text in a string.
#include <algorithm>

#include "zq1c.h"

namespace zq1c {


bool MemoryEnvironment::read_file(const std::string& name, std::string& bytes) {
    auto found = files.find(name);
    if (found == files.end()) return false;
    bytes = found->second;
    return true;
}

bool MemoryEnvironment::write_file(const std::string& name, std::string_view bytes, bool) {
    if (std::find(unwritable.begin(), unwritable.end(), name) != unwritable.end()) return false;
    files[name] = std::string(bytes);
    written[name] = std::string(bytes);
    return true;
}

std::string MemoryEnvironment::file_identity(const std::string& name) {
    return files.count(name) ? name : std::string();
}

void MemoryEnvironment::print(std::string_view text) { printed.append(text); }

}  // namespace zq1c

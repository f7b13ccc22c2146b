// The files of a compile by file index: the main source, then each include file in the
// order the preprocessor met it, with the name the reports give it, the path it was read
// from and the include line that brought it in.
#pragma once

#include <string>
#include <vector>

#include "base/limits.h"

namespace zq1c {

struct SourceFileEntry {
    std::string name;       // the main source's base name; an include file as written
    std::string path;       // the source name as given; an include file as found
    ZInt parent = -1;       // the file index of the file holding the include line; -1: none
    ZInt include_line = 0;  // that line's number in its file

    bool operator==(const SourceFileEntry&) const = default;
};

using SourceFiles = std::vector<SourceFileEntry>;

// The name of file `index`, or `default_name` when there is no such entry.
inline const char* source_file_name(const SourceFiles& files, int index, const char* default_name) {
    if (index < 0 || index >= static_cast<int>(files.size())) return default_name;
    return files[static_cast<std::size_t>(index)].name.c_str();
}

}  // namespace zq1c

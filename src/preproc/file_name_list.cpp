// The source files by file index.
#include "preproc/file_name_list.h"

namespace zq1c {

void file_name_list_add(SourceFiles& files, std::string_view name, std::string_view path,
                        ZInt parent, ZInt include_line) {
    files.push_back({std::string(name), std::string(path.empty() ? name : path), parent,
                           include_line});
}

}  // namespace zq1c

// Where an include line's file is looked for: in the folder of the program's source,
// then in the compiler's own folder. The first folder that holds the name wins.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zq1c {

// The paths to try for an included `name`, in order; a folder is given with its
// trailing separator, or empty for the current folder.
inline std::array<std::string, 2> include_paths(std::string_view name, std::string_view source_folder,
                                                std::string_view compiler_folder) {
    return {std::string(source_folder).append(name), std::string(compiler_folder).append(name)};
}

}  // namespace zq1c

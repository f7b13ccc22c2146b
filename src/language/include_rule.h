// Where an include line's file is looked for: in the folder of the program's source,
// then in the compiler's own folder, then in the data folder of the installation the
// compiler belongs to (share/zq1c/include under the prefix whose bin/ holds it). The
// first folder that holds the name wins.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zq1c {

// The installation's folder of shared include files, for a compiler in
// `compiler_folder` (PREFIX/bin/); empty when the compiler's folder is not known.
inline std::string include_data_folder(std::string_view compiler_folder) {
    if (compiler_folder.empty()) return {};
    return std::string(compiler_folder).append("../share/zq1c/include/");
}

// The paths to try for an included `name`, in order; a folder is given with its
// trailing separator, or empty for the current folder. A path is empty where its
// folder is not known.
inline std::array<std::string, 3> include_paths(std::string_view name, std::string_view source_folder,
                                                std::string_view compiler_folder) {
    std::string data_folder = include_data_folder(compiler_folder);
    return {std::string(source_folder).append(name), std::string(compiler_folder).append(name),
            data_folder.empty() ? std::string() : data_folder.append(name)};
}

}  // namespace zq1c

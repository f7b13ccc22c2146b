// The page's one way into the inspector: a robot file's bytes in, the inspector's JSON
// document out (the same document as `zq1c-inspect --json`). Nothing else of the
// playground knows how the inspector reads a file.
#pragma once

#include <string>
#include <string_view>

namespace playground {

std::string robot_file_document(std::string_view robot_file, const std::string& name);

}  // namespace playground

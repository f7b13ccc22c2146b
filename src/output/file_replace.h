// Writing a whole file so that it is either complete or not there at all.
#pragma once

#include <string>

#include "output/byte_output.h"

// Writes `bytes` to a new file beside `path` and renames it over `path`. On any failure
// the new file is removed, whatever stood at `path` is left as it was, and the result is
// false.
bool replace_file(const std::string& path, const ByteBuffer& bytes);

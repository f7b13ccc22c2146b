// Document addresses: the protocol names documents by URI, the compiler reads paths.
#pragma once

#include <string>
#include <string_view>

namespace lsp {

// The path of a file: URI ("file:///robots/A%20B.ZQ1" -> "/robots/A B.ZQ1"); empty for
// any other scheme.
std::string path_of_uri(std::string_view uri);
// Whether the URI names a file on disk: a file: URI with a path ("file:///a/R.ZQ1",
// "file://host/R.ZQ1"). "file:R.ZQ1" names no folder, so it is no file, like
// "untitled:R.ZQ1": its includes come from open documents alone, never the disk.
bool is_file_uri(std::string_view uri);
// The file: URI of an absolute path.
std::string uri_of_path(std::string_view path);

}  // namespace lsp

// Document addresses: the protocol names documents by URI, the compiler reads paths.
#pragma once

#include <string>
#include <string_view>

namespace lsp {

// The path of a file: URI ("file:///robots/A%20B.ZQ1" -> "/robots/A B.ZQ1"); empty for
// any other scheme.
std::string path_of_uri(std::string_view uri);
// The file: URI of an absolute path.
std::string uri_of_path(std::string_view path);

}  // namespace lsp

// The proofs that need no compile: every line kept holds the same tokens (kind and
// text) as before, a line dropped held none, and the comments are the same texts.
#pragma once

#include <string_view>

#include "format/layout.h"

namespace zq1c::format {

struct TokenProof {
    bool same = true;
    int line = 0;  // the input's line (from 1) where they first differ
};

TokenProof prove_tokens(std::string_view before, std::string_view after, const LaidOut& laid);

// Whether both texts hold the same comment texts, counted with their repeats. Only the
// lines that changed are read: a line kept as it was keeps its comment.
TokenProof prove_comments(std::string_view before, std::string_view after, const LaidOut& laid);

}  // namespace zq1c::format

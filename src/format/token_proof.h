// The proofs that need no compile: every line kept holds the same tokens (kind and
// text) as before, a line dropped held none, and the comments are the same texts.
#pragma once

#include "format/layout.h"
#include "syntax/file_lines.h"

namespace zq1c::format {

struct TokenProof {
    bool same = true;
    int line = 0;  // the input's line (from 1) where they first differ
};

// `before`: the lines of the text that was laid out; the lines it became are read from
// `laid` itself.
TokenProof prove_tokens(const syntax::FileLines& before, const LaidOut& laid);

// Whether both texts hold the same comment texts, counted with their repeats. Only the
// lines that changed are read: a line kept as it was keeps its comment.
TokenProof prove_comments(const syntax::FileLines& before, const LaidOut& laid);

}  // namespace zq1c::format

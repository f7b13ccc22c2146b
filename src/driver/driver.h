// The compile run: banner, usage or compile, the phases in their order, exit status.
#pragma once

// Runs zq1c with these arguments and returns the exit status: 0 after a successful
// compile or the usage text, 1 after a bad option or a compile error, the TextError
// number after a failure of the text list store.
int run_zq1c(int argc, const char* const* argv);

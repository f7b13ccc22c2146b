// --source: the robot written back as a ZQ1 program, header section and code, which
// compiles to the same code bytes. Statements that source cannot state exactly are
// still written, each under a comment that says why.
#pragma once

#include <string>

#include "inspect/inspection.h"

namespace inspect {

struct SourceProgram {
    std::string text;
    int inexact = 0;  // statements and header lines marked as not exact
};

SourceProgram source_program(const Inspection& inspection);

}  // namespace inspect

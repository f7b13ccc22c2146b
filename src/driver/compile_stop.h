// How a compile ends early: report_error throws CompileStop once the error is reported,
// and the compile returns its status. Nothing catches it on the way, so no phase can
// survive an error.
#pragma once

namespace zq1c {

struct CompileStop {
    int status;
};

}  // namespace zq1c

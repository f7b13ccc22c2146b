// Ending a compile that a client's bound stopped, and the words for it.
#include "driver/stop_check.h"

namespace zq1c {

void halt_compile(StopReason reason) { throw CompileHalt{reason}; }

const char* stop_message(StopReason reason) {
    return reason == kStopCancel ? "Stopped: the compile was cancelled"
                                 : "Stopped: the compile's deadline passed";
}

}  // namespace zq1c

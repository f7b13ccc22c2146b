// The server's one thread: reads the client's bytes, hands whole messages to the
// server, writes what it answers, and compiles changed programs once the client has
// paused typing. No threads and no timers: a poll with a time-out before each read.
#pragma once

#include <chrono>

#include "lsp/server.h"

namespace lsp {

// The pause after the last edit before a compile.
inline constexpr std::chrono::milliseconds kDebounce{200};

// Serves until `exit` or the end of the input; returns the process's exit status.
int run_event_loop(Server& server, int input_fd, int output_fd,
                   std::chrono::milliseconds debounce = kDebounce);

}  // namespace lsp

// Where the running program lives. Include files are looked for beside the compiler's
// own executable, so its folder must not depend on how it was started: a compiler found
// through PATH gets a bare name as argv[0], and a link names a folder other than its own.
#if defined(__linux__)
#include <unistd.h>
#endif

#include "zq1c.h"

namespace zq1c {

std::string running_program_path(const char* argv0) {
#if defined(__linux__)
    // The system's own record of the executable, links resolved; read into a buffer that
    // grows until the whole path fits.
    std::string path(256, '\0');
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0) break;
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            // A program whose file was replaced or removed while it ran: its old folder
            // is still the best answer, but not with the system's note behind it.
            const std::string deleted = " (deleted)";
            if (path.size() > deleted.size() && path.ends_with(deleted)) break;
            return path;
        }
        path.resize(path.size() * 2);
    }
#endif
    return argv0 ? argv0 : "";
}

}  // namespace zq1c

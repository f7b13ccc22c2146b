// zq1 new NAME: a small robot that compiles, to start from, written as NAME.ZQ1 and
// never over a file that exists.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/char_class.h"
#include "zq1/subcommands.h"

namespace zq1 {

namespace {

// The robot: its header, MAIN() (alone on its line, as the header's end must be) and a
// loop that looks ahead, fires at what it sees
// and turns. ROBOT's text is the name.
std::string starter_robot(const std::string& name) {
    return "// " + name +
           ": turns on the spot and fires at whatever the radar sees ahead.\n"
           "// Build it with: zq1 build " + name + ".ZQ1\n"
           "ROBOT \"" + name + "\"\n"
           "AUTHOR \"me\"\n"
           "FRONT GUN\n"
           "RIGHT EYE\n"
           "\n"
           "MAIN()\n"
           "{\n"
           "    WHILE(1){\n"
           "        RADAR FRONT\n"
           "        IF(R > 0){\n"
           "            SHOT 3\n"
           "        }\n"
           "        RIGHT\n"
           "    }\n"
           "}\n";
}

// The robot's name as ROBOT can hold it: letters, digits, _ and -, at most the 31
// characters of the header's name.
bool is_robot_name(const std::string& name) {
    if (name.empty() || name.size() > 31) return false;
    for (char c : name)
        if (!zq1c::is_identifier_char(c) && c != '-') return false;
    return true;
}

// Writes `bytes` as `path` only when no file of that name exists: written beside it
// under a temporary name, then linked in, which fails rather than replace a file.
int write_new_file(const std::string& path, const std::string& bytes, std::string& problem) {
    std::string temporary = path + ".new-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        problem = "cannot write " + path + ": " + std::strerror(errno);
        return -1;
    }
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    written = ::fchmod(fd, 0644) == 0 && written;
    written = ::close(fd) == 0 && written;
    int linked = written ? ::link(temporary.c_str(), path.c_str()) : -1;
    int error = errno;
    ::unlink(temporary.c_str());
    if (linked == 0) return 0;
    if (!written) problem = "cannot write " + path + ": " + std::strerror(error);
    else if (error == EEXIST) problem = path + " exists already; it is left as it is";
    else problem = "cannot write " + path + ": " + std::strerror(error);
    return -1;
}

}  // namespace

int run_new(const Invocation& invocation) {
    const std::vector<std::string>& operands = invocation.arguments.operands;
    if (operands.size() != 1) return invocation.out->usage_problem("new takes one NAME", "new");
    std::string path = operands[0];
    std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.size() > 4 && (name.ends_with(".ZQ1") || name.ends_with(".zq1"))) {
        name.resize(name.size() - 4);
    } else {
        path += ".ZQ1";
    }
    if (!is_robot_name(name))
        return invocation.out->usage_problem(
            "'" + name + "' is no robot name: use up to 31 letters, digits, _ or -", "new");
    std::string problem;
    if (write_new_file(path, starter_robot(name), problem) != 0) return invocation.out->failure(problem);
    invocation.out->summary("wrote " + path + "; build it with: zq1 build " + path);
    return kStatusClean;
}

}  // namespace zq1

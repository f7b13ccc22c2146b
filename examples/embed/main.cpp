// An arena or tournament tool that compiles robots in memory with the zq1c library:
// the robot's text is a string, nothing is read from or written to the disk, and the
// result is a value. Prints the robot's code size, or the compiler's first error.
//   zq1c-embed           compiles the robot written below
//   zq1c-embed FILE.ZQ1  compiles the text of that file, handed over as a string
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <zq1c.h>

namespace {

const char* const kTurret =
    "ROBOT \"Turret\"\n"
    "AUTHOR \"embed example\"\n"
    "FRONT GUN\n"
    "START:\n"
    "LOOK:   RADAR FRONT\n"
    "        IF R>0: FIRE\n"
    "        RIGHT\n"
    "        GOTO LOOK\n"
    "FIRE:   SHOT 3\n"
    "        GOTO LOOK\n";

bool read_text(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return static_cast<bool>(file) || file.eof();
}

}  // namespace

int main(int argc, char** argv) {
    std::string name = "TURRET.ZQ1";
    std::string text = kTurret;
    if (argc > 1) {
        name = argv[1];
        if (!read_text(argv[1], text)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 2;
        }
    }
    // The compile sees only these files; the robot file it writes stays in memory too.
    zq1c::MemoryEnvironment memory;
    memory.files[name] = text;
    zq1c::Request request;
    request.source_name = name;
    zq1c::Result result = zq1c::compile(request, memory);
    if (result.error.kind != zq1c::ErrorKind::kNone) {
        std::printf("%s(%d): ERROR %d: %s\n", result.error.file_name.c_str(), result.error.line,
                    result.error.number, result.error.message.c_str());
        return 1;
    }
    std::printf("%s: %zu bytes of code (zq1c %s)\n", name.c_str(), result.code.size(),
                zq1c::version());
    return 0;
}

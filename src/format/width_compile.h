// One compile of a source held in memory, by the rules of either width of the
// compiler, zq1c (32-bit int) or zq1c16 (16-bit int), with the robot file it writes or
// its first error.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace width_compile {

// The files a compile reads besides the source itself, and what tells them apart.
struct Files {
    std::function<bool(const std::string& name, std::string& bytes)> read;
    // A bounded read; the ReadStatus as the number of its value.
    std::function<int(const std::string& name, std::size_t limit, std::string& bytes)> read_within;
    std::function<std::string(const std::string& name)> identity;
};

struct Source {
    std::string name;          // as the compile is asked for it: ROBOT.ZQ1, robots/ROBOT.ZQ1
    std::string program_path;  // include files are looked for beside it too
    std::string_view text;     // read, not copied: it must outlive the compile
};

// A file the compile read, as its include tree records it.
struct FileRead {
    std::string path;      // where it was read from
    int parent = -1;       // the file index whose include line named it; -1 for the source
    int include_line = 0;  // that line's number in its parent
};

// How a compile ended: the robot file it wrote (with a debug section), or its first
// error.
struct Outcome {
    int status = 0;
    std::string robot;         // with the debug section; empty when the compile failed
    int error_number = 0;
    std::string error_message;
    int error_file_index = 0;  // 0: the source; 1 and up: include files in order
    int error_line = 0;        // 0 when the error blames no line
    std::string error_text;    // the line as the report shows it
    std::vector<FileRead> files;  // by file index; only when asked for
};

// `with_files`: whether the outcome lists the files read (it costs the compile a little).
Outcome compile32(const Source& source, const Files& files, bool with_files);
Outcome compile16(const Source& source, const Files& files, bool with_files);

}  // namespace width_compile

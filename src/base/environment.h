// The world a compile sees: the files it reads, the files it writes and the text it
// prints all go through one Environment. The command line hands the compiler the disk;
// tests, the fuzzer and the editor server hand it memory.
#pragma once

#include <string>
#include <string_view>

namespace zq1c {

class Environment {
public:
    virtual ~Environment() = default;

    // The whole content of the file `name`. False when there is no readable file of
    // that name; a folder is no file.
    virtual bool read_file(const std::string& name, std::string& bytes) = 0;

    // Creates or empties the file `name` and writes `bytes` into it; false on any
    // failure. With `replace` the old file is replaced as a whole or not at all, so a
    // failure never leaves a truncated file behind.
    virtual bool write_file(const std::string& name, std::string_view bytes, bool replace) = 0;

    // A key that is the same for two names of one existing file (a link, another
    // spelling on a case-blind file system) and differs between files; empty when no
    // file of that name exists.
    virtual std::string file_identity(const std::string& name) = 0;

    // Text the run prints: the banner, progress lines and error reports.
    virtual void print(std::string_view text) = 0;
};

}  // namespace zq1c

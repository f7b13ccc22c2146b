// Shared by the inspector's tests: robot files built field by field from the layout of
// the format, and a run of an executable that keeps its standard error apart.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace inspect_test {

struct RobotFields {
    std::string name = "R";
    std::string author = "A";
    std::uint16_t variables = 0;
    std::uint8_t color[3] = {0xFF, 0xFF, 0xFF};
    std::uint8_t parts[4] = {0, 0, 0, 0};
    Bytes picture;                // 0 or 32 bytes
    Bytes code;
    std::optional<Bytes> debug;   // the debug section, from its DEBUG mark on
};

inline void put_word(Bytes& out, unsigned word) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
}

// The sum of the bytes from offset 5 on, modulo 65536.
inline unsigned sum_from_5(const Bytes& bytes) {
    unsigned sum = 0;
    for (std::size_t i = 5; i < bytes.size(); ++i) sum = (sum + bytes[i]) & 0xFFFF;
    return sum;
}

// Mark, checksum, code offset, name, counts, colour, equipment, picture, author,
// reserved word, code, debug section; the checksum and code offset filled in last.
inline Bytes build_robot(const RobotFields& fields) {
    Bytes out = {2, 0, 0, 0, 0};
    out.push_back(static_cast<std::uint8_t>(fields.name.size()));
    add_text(out, fields.name);
    put_word(out, fields.variables);
    put_word(out, static_cast<unsigned>(fields.code.size()));
    out.insert(out.end(), fields.color, fields.color + 3);
    out.insert(out.end(), fields.parts, fields.parts + 4);
    out.push_back(static_cast<std::uint8_t>(fields.picture.size()));
    out.insert(out.end(), fields.picture.begin(), fields.picture.end());
    add_text(out, fields.author);
    put_word(out, 0);
    unsigned code_offset = static_cast<unsigned>(out.size());
    out.insert(out.end(), fields.code.begin(), fields.code.end());
    if (fields.debug) out.insert(out.end(), fields.debug->begin(), fields.debug->end());
    unsigned sum = sum_from_5(out);
    out[1] = static_cast<std::uint8_t>(sum & 0xFF);
    out[2] = static_cast<std::uint8_t>(sum >> 8);
    out[3] = static_cast<std::uint8_t>(code_offset & 0xFF);
    out[4] = static_cast<std::uint8_t>(code_offset >> 8);
    return out;
}

inline void write_bytes(const std::string& path, const Bytes& bytes) {
    write_file(path, std::string(bytes.begin(), bytes.end()));
}

struct ProgramRun {
    int status = 0;
    std::string out;
    std::string err;
};

inline std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// Runs `program` with `args` in `cwd`. Standard error goes through a file, so that a
// full pipe never stalls the child.
inline ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                              const std::string& cwd) {
    std::string err_path = cwd + "/.stderr";
    int out_pipe[2];
    if (pipe(out_pipe) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out_pipe[1], STDOUT_FILENO);
        close(out_pipe[0]);
        close(out_pipe[1]);
        if (!freopen(err_path.c_str(), "w", stderr)) _exit(127);
        if (chdir(cwd.c_str()) != 0) _exit(127);
        std::vector<std::string> copies = args;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    ProgramRun run;
    run.out = drain(out_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = read_file(err_path);
    unlink(err_path.c_str());
    return run;
}

inline ProgramRun run_inspect(const std::vector<std::string>& args, const std::string& cwd) {
    return run_program(ZQ1C_INSPECT_EXE, args, cwd);
}

// The code bytes of a robot file, found through its header.
inline Bytes code_of(const Bytes& file) {
    if (file.size() < 12) return {};
    std::size_t offset = file[3] | file[4] << 8;
    std::size_t name = file[5];
    std::size_t length = file[9 + name] | file[10 + name] << 8;
    if (offset + length > file.size()) return {};
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                 file.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

}  // namespace inspect_test

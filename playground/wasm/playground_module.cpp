// The compiler and the inspector as a WebAssembly module for the browser playground and
// its tests. A call hands its arguments over as one packed buffer in the module's memory
// and gets one packed buffer back, which module_calls.js reads: no JavaScript object is
// built or converted one property at a time on the way in or out.
//
// The packing: numbers are 32-bit little-endian; a piece of bytes (a name, a file, a text)
// is its length, then its bytes.
//   a compile in:       source name, flags (1: -p, 2: -l, 4: -d), file count, (name, bytes)...
//   a command line in:  argument count, arguments..., file count, (name, bytes)...
//   out:                status, printed text, written count, (name, bytes)..., and after
//                       a compile its first error (kind, number, message, expression
//                       reason, has line, file index, file name, line, line text) and its
//                       file names (count, names...)
// The caller says how many bytes of the argument buffer it filled.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "inspect/inspection.h"
#include "inspect/json_printer.h"
#include "nlohmann/json.hpp"
#include "zq1c.h"

namespace {

// A name as the disk would resolve it: "." and empty pieces dropped, "x/.." folded, so
// that two spellings of one file in the playground's memory find the same file, as they
// do on disk.
std::string normal_name(const std::string& name) {
    // A plain name, as the page's tabs have them, is its own normal name.
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos) {
        return name;
    }
    bool absolute = !name.empty() && name[0] == '/';
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string piece = name.substr(start, end - start);
        if (piece == "..") {
            if (!pieces.empty() && pieces.back() != "..") {
                pieces.pop_back();
            } else if (!absolute) {
                pieces.push_back(piece);
            }
        } else if (!piece.empty() && piece != ".") {
            pieces.push_back(piece);
        }
        start = end + 1;
    }
    std::string normal = absolute ? "/" : "";
    for (std::size_t i = 0; i < pieces.size(); ++i) normal += (i ? "/" : "") + pieces[i];
    return normal;
}

// Files in memory, found under their normal names; what a run writes is kept in order.
class PlaygroundEnvironment : public zq1c::Environment {
public:
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, std::string>> written;
    std::string printed;

    bool read_file(const std::string& name, std::string& bytes) override {
        auto found = files.find(normal_name(name));
        if (found == files.end()) return false;
        bytes = found->second;
        return true;
    }
    bool write_file(const std::string& name, std::string_view bytes, bool) override {
        if (name.empty() || name.back() == '/') return false;
        files[normal_name(name)] = std::string(bytes);
        for (auto& file : written) {
            if (file.first == name) {
                file.second = std::string(bytes);
                return true;
            }
        }
        written.emplace_back(name, std::string(bytes));
        return true;
    }
    std::string file_identity(const std::string& name) override {
        std::string normal = normal_name(name);
        return files.count(normal) ? normal : std::string();
    }
    void print(std::string_view text) override { printed.append(text); }
};

// Reads a packed buffer front to back. A buffer cut short reads as zeros and empty
// pieces, and marks the reader as failed.
class Unpacker {
public:
    Unpacker(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint32_t number() {
        if (size_ - at_ < 4) return fail();
        std::uint32_t value = data_[at_] | data_[at_ + 1] << 8 | data_[at_ + 2] << 16 |
                              static_cast<std::uint32_t>(data_[at_ + 3]) << 24;
        at_ += 4;
        return value;
    }
    std::string piece() {
        std::uint32_t length = number();
        if (size_ - at_ < length) return fail(), std::string();
        std::string bytes(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return bytes;
    }
    bool failed() const { return failed_; }

private:
    std::uint32_t fail() {
        failed_ = true;
        at_ = size_;
        return 0;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

void pack_number(std::string& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    out.append(bytes, 4);
}

void pack_piece(std::string& out, std::string_view bytes) {
    pack_number(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
}

// The buffer JavaScript writes a call's arguments into, and the one it reads the answer
// from; both live until the next call. The argument buffer only grows, so that calls of
// one size find it ready.
std::vector<std::uint8_t> arguments;
std::string answer;

// The last compile's statements and robot file, for zq1_details.
std::vector<zq1c::Statement> last_statements;
std::string last_robot;
std::string last_robot_name;

void read_files(Unpacker& in, PlaygroundEnvironment& environment) {
    std::uint32_t count = in.number();
    for (std::uint32_t i = 0; i < count && !in.failed(); ++i) {
        std::string name = in.piece();
        environment.files[normal_name(name)] = in.piece();
    }
}

void pack_run(int status, const PlaygroundEnvironment& environment) {
    answer.clear();
    std::size_t size = 16 + environment.printed.size();
    for (const auto& [name, bytes] : environment.written) size += 8 + name.size() + bytes.size();
    answer.reserve(size + 256);
    pack_number(answer, static_cast<std::uint32_t>(status));
    pack_piece(answer, environment.printed);
    pack_number(answer, static_cast<std::uint32_t>(environment.written.size()));
    for (const auto& [name, bytes] : environment.written) {
        pack_piece(answer, name);
        pack_piece(answer, bytes);
    }
}

// A compile's first error and its file names, behind what pack_run packed.
void pack_error(const zq1c::CompileError& error, const std::vector<std::string>& file_names) {
    pack_number(answer, static_cast<std::uint32_t>(error.kind));
    pack_number(answer, static_cast<std::uint32_t>(error.number));
    pack_piece(answer, error.message);
    pack_piece(answer, error.expr_reason);
    pack_number(answer, error.has_line ? 1 : 0);
    pack_number(answer, static_cast<std::uint32_t>(error.file_index));
    pack_piece(answer, error.file_name);
    pack_number(answer, static_cast<std::uint32_t>(error.line));
    pack_piece(answer, error.line_text);
    pack_number(answer, static_cast<std::uint32_t>(file_names.size()));
    for (const std::string& name : file_names) pack_piece(answer, name);
}

bool ends_with_robot_ending(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return ending == ".ZQ0";
}

}  // namespace

extern "C" {

// Room for `size` bytes of a call's arguments; the pointer holds until the next call.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zq1_arguments(std::uint32_t size) {
    if (arguments.size() < size) arguments.resize(size);
    return arguments.data();
}

EMSCRIPTEN_KEEPALIVE const char* zq1_answer() { return answer.data(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t zq1_answer_size() { return static_cast<std::uint32_t>(answer.size()); }

// The first `size` bytes of the argument buffer, as far as there are any.
Unpacker arguments_of(std::uint32_t size) {
    return Unpacker(arguments.data(), std::min<std::size_t>(size, arguments.size()));
}

// One run of the command line, as `zq1c args...` would do it in a folder holding the files.
EMSCRIPTEN_KEEPALIVE void zq1_run_command_line(std::uint32_t size) {
    Unpacker in = arguments_of(size);
    std::vector<std::string> strings;
    const std::uint32_t count = in.number();
    for (std::uint32_t i = 0; i < count && !in.failed(); ++i) strings.push_back(in.piece());
    PlaygroundEnvironment environment;
    read_files(in, environment);
    std::vector<const char*> argv;
    for (const std::string& arg : strings) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    int status = zq1c::run_command_line(static_cast<int>(strings.size()), argv.data(), environment);
    pack_run(status, environment);
}

// A compile of the source with -p, -l and -d as the flags say: the banner and what the
// compile printed, the files written, its first error and its file names. The statements
// and the robot file are kept for zq1_details.
EMSCRIPTEN_KEEPALIVE void zq1_compile(std::uint32_t size) {
    Unpacker in = arguments_of(size);
    zq1c::Request request;
    request.source_name = in.piece();
    std::uint32_t flags = in.number();
    request.program_path = "zq1c";
    request.options.preprocessed_file = flags & 1;
    request.options.listing_file = flags & 2;
    request.options.debug_info = flags & 4;
    PlaygroundEnvironment environment;
    read_files(in, environment);
    zq1c::print_banner(environment);
    zq1c::Result compiled = zq1c::compile(request, environment);
    pack_run(compiled.status, environment);

    pack_error(compiled.error, compiled.file_names);

    last_statements = std::move(compiled.statements);
    last_robot.clear();
    last_robot_name.clear();
    for (const auto& [name, bytes] : environment.written) {
        if (ends_with_robot_ending(name)) {
            last_robot_name = name;
            last_robot = bytes;
        }
    }
}

// What the panels show of the last compile, as one JSON text (the answer, unpacked):
// {"statements": [{address, fileIndex, line, text}...], "inspection": the inspector's
// document of the robot file, or null when none was written}.
EMSCRIPTEN_KEEPALIVE void zq1_details() {
    nlohmann::json statements = nlohmann::json::array();
    for (const zq1c::Statement& statement : last_statements) {
        statements.push_back({{"address", statement.address}, {"fileIndex", statement.file_index},
                              {"line", statement.line}, {"text", statement.text}});
    }
    answer = "{\"statements\":";
    answer += statements.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    answer += ",\"inspection\":";
    if (last_robot_name.empty()) {
        answer += "null";
    } else {
        const auto* data = reinterpret_cast<const std::uint8_t*>(last_robot.data());
        inspect::Inspection inspection =
            inspect::inspect_robot_file(inspect::ByteSpan(data, last_robot.size()));
        answer += inspect::json_report(inspection, last_robot_name);
    }
    answer += "}";
}

EMSCRIPTEN_KEEPALIVE int zq1_width() {
#ifdef ZQ1C_INT16
    return 16;
#else
    return 32;
#endif
}

}  // extern "C"

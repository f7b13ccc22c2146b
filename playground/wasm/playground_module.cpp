// The compiler and the inspector as a WebAssembly module for the browser playground and
// its tests. JavaScript hands in files as [name, Uint8Array] pairs and gets back what the
// run printed, the files it wrote, and (for a compile) what it learnt about the program.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "inspect/inspection.h"
#include "inspect/json_printer.h"
#include "nlohmann/json.hpp"
#include "zq1c.h"

using emscripten::val;

namespace {

// A name as the disk would resolve it: "." and empty pieces dropped, "x/.." folded, so
// that two spellings of one file in the playground's memory find the same file, as they
// do on disk.
std::string normal_name(const std::string& name) {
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

val byte_array(const std::string& bytes) {
    return val(emscripten::typed_memory_view(bytes.size(),
                                             reinterpret_cast<const std::uint8_t*>(bytes.data())))
        .call<val>("slice");
}

// `files`: an array of [name, Uint8Array or string].
PlaygroundEnvironment environment_of(const val& files) {
    PlaygroundEnvironment environment;
    const unsigned count = files["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        val pair = files[i];
        environment.files[normal_name(pair[0].as<std::string>())] = pair[1].as<std::string>();
    }
    return environment;
}

val run_outputs(int status, const PlaygroundEnvironment& environment) {
    val result = val::object();
    result.set("status", status);
    result.set("printed", byte_array(environment.printed));
    val written = val::array();
    for (const auto& [name, bytes] : environment.written) {
        val pair = val::array();
        pair.call<void>("push", name, byte_array(bytes));
        written.call<void>("push", pair);
    }
    result.set("written", written);
    return result;
}

// One run of the command line, as `zq1c args...` would do it in a folder holding `files`.
val run_command_line(const val& args, const val& files) {
    PlaygroundEnvironment environment = environment_of(files);
    std::vector<std::string> strings = emscripten::vecFromJSArray<std::string>(args);
    std::vector<const char*> argv;
    for (const std::string& arg : strings) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    int status = zq1c::run_command_line(static_cast<int>(strings.size()), argv.data(), environment);
    return run_outputs(status, environment);
}

// What the compile learnt, as one JSON text: a JSON.parse in JavaScript is far quicker
// than building thousands of statement objects one property at a time through embind.
// Bytes that are not UTF-8 (a source may hold any) are shown as U+FFFD.
std::string program_json(const zq1c::Result& result) {
    const zq1c::CompileError& error = result.error;
    nlohmann::json statements = nlohmann::json::array();
    for (const zq1c::Statement& statement : result.statements) {
        statements.push_back({{"address", statement.address}, {"fileIndex", statement.file_index},
                              {"line", statement.line}, {"text", statement.text}});
    }
    nlohmann::json program = {
        {"error", {{"kind", static_cast<int>(error.kind)}, {"number", error.number},
                   {"message", error.message}, {"exprReason", error.expr_reason},
                   {"hasLine", error.has_line}, {"fileIndex", error.file_index},
                   {"fileName", error.file_name}, {"line", error.line},
                   {"lineText", error.line_text}}},
        {"fileNames", result.file_names},
        {"statements", statements}};
    return program.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A compile of `source_name` with the options -p, -l and -d as the flags say: the banner
// and what the compile printed, the files written, and as JSON the first error, the
// file names and the statements.
val compile_program(const val& files, const std::string& source_name, bool preprocessed,
                    bool listing, bool debug) {
    PlaygroundEnvironment environment = environment_of(files);
    zq1c::Request request;
    request.source_name = source_name;
    request.program_path = "zq1c";
    request.options.preprocessed_file = preprocessed;
    request.options.listing_file = listing;
    request.options.debug_info = debug;
    zq1c::print_banner(environment);
    zq1c::Result compiled = zq1c::compile(request, environment);
    val result = run_outputs(compiled.status, environment);
    result.set("program", program_json(compiled));
    return result;
}

// The inspector's JSON document of a robot file.
std::string inspect_robot(const std::string& bytes, const std::string& file_name) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    inspect::Inspection inspection = inspect::inspect_robot_file(inspect::ByteSpan(data, bytes.size()));
    return inspect::json_report(inspection, file_name);
}

int int_width() {
#ifdef ZQ1C_INT16
    return 16;
#else
    return 32;
#endif
}

}  // namespace

EMSCRIPTEN_BINDINGS(zq1c_playground) {
    emscripten::function("runCommandLine", &run_command_line);
    emscripten::function("compile", &compile_program);
    emscripten::function("inspect", &inspect_robot);
    emscripten::function("width", &int_width);
}

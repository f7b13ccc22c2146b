// The compiler and the inspector as a WebAssembly module for the browser playground and
// its tests. The protocol is JSON both ways (module_answers.h writes the answers); only
// bytes that may be no text cross raw: the files handed in, and the printed text and
// files written that an answer lists, each a block of the module's memory.
//
//   zq1_input(size)              room for `size` bytes, which the next call reads
//   zq1_add_file(name, bytes)    a file for the next run: its name's length and its
//                                bytes' length, in the room, one after the other
//   zq1_call(size)               runs the JSON request in the room; the answer is then
//                                zq1_answer() (zq1_answer_size() bytes)
//   zq1_block(i), _size(i)       block 0: the printed text; 1 and up: the written files
//
// Requests: {"call": "compile", "source", "preprocessed", "listing", "debug"} (with the
// editor server's budget: the page is an editor), {"call": "command_line", "args"}
// (as `zq1c args...` in a folder holding the files), {"call": "details"} (the panels'
// view of the last compile, with its diagnostics: every independent error of a compile
// that failed, the warnings of one that succeeded), {"call": "tokens"} (the scanner's
// tokens of its files), {"call": "format", "source", "text"} (the formatter with its
// proof, the files handed in being the other files of the robot; in the 32-bit module,
// which holds both widths for the proof), and
// {"call": "fixes"} (the quick fixes of the diagnostics of the last details, by error and
// by warning, from the editor server's source of them), {"call": "complete" | "definition" | "references" | "signature" | "hover", "file", "line", "at",
// "text"} (the editor's
// features at a place of its source). An unreadable request is answered {"failure"}.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/json_writer.h"
#include "lint/lint.h"
#include "memory_files.h"
#include "module_answers.h"
#include "module_diagnostics.h"
#include "module_fixes.h"
#include "module_source.h"
#include "nlohmann/json.hpp"
#include "zq1c.h"
#ifdef ZQ1C_MODULE_FORMATS
#include "module_format.h"
#endif

namespace {

using nlohmann::json;

// What one run leaves for the page to read, kept until the next run.
struct Module {
    std::vector<std::uint8_t> input;  // only grows, so that calls of one size find it ready
    playground::MemoryFiles next_files;
    std::vector<std::pair<std::string, std::string>> next_inputs;  // the same, in order
    playground::MemoryFiles last_run;
    std::string answer;
    // The last compile's source map and robot file, for the details; its files, names
    // and macros, for the questions about its source.
    std::vector<zq1c::SourceMapEntry> source_map;
    std::string robot_name, robot;
    playground::SourceModel source;
    // The last compile's request and result, for its diagnostics; compiled is false after
    // a command line.
    bool compiled = false;
    zq1c::Request compile_request;
    zq1c::Result result;
    // What the details showed, for their quick fixes: the errors, or the warnings with
    // the files they were found in.
    bool diagnosed = false;
    std::vector<zq1c::CompileError> errors;
    std::vector<zq1c::lint::Finding> findings;
    zq1c::lint::SourceTexts sources;
};

// The recovering compile looks for the later errors for at most this long: past it, the
// errors found so far are shown.
constexpr auto kRecoveryTime = std::chrono::milliseconds(250);
// The proofs of the warnings' fixes (a compile each) stop after this long: the page's
// next compile waits behind them.
constexpr int kFixProofMs = 100;

// The answer to a request that could not be made: {"failure": why}.
std::string failure(const std::string& why) {
    zq1c::JsonWriter out;
    out.begin_object().key("failure").text(why).end_object();
    return out.str();
}

Module& module() {
    static Module instance;
    return instance;
}

std::string compile(const json& request, playground::MemoryFiles& files, Module& state) {
    zq1c::Request compile_request;
    compile_request.source_name = request.at("source").get<std::string>();
    compile_request.program_path = "zq1c";
    compile_request.options.preprocessed_file = request.value("preprocessed", false);
    compile_request.options.listing_file = request.value("listing", false);
    compile_request.options.debug_info = request.value("debug", false);
    compile_request.max_expansion_steps = zq1c::limits::kEditorExpansionSteps;
    zq1c::print_banner(files);
    zq1c::Result result = zq1c::compile(compile_request, files);
    state.source_map = std::move(result.source_map);
    state.source.file_names = result.file_names;
    state.source.names = std::move(result.names);
    state.source.macros = std::move(result.macros);
    state.robot_name.clear();
    state.robot.clear();
    for (const auto& [name, bytes] : files.written()) {
        if (playground::output_kind(name, compile_request.source_name, "zq1c") == "robot") {
            state.robot_name = name;
            state.robot = bytes;
        }
    }
    std::string answer = playground::compile_answer(result, files, compile_request.source_name, "zq1c");
    state.compiled = true;
    state.compile_request = std::move(compile_request);
    state.result = std::move(result);
    return answer;
}

// The diagnostics of the last compile, as members of the details' object: "errors" and
// "warnings". They come with the details, after the compile's own answer, so that the
// first answer costs no more than the compile. A compile that failed is compiled again
// by the recovering compile (whose first compile is that one), and its names, from the
// mended program, serve the editor's questions from then on.
std::string diagnostics(Module& state) {
    std::string errors = "[]", warnings = "[]";
    state.diagnosed = state.compiled;
    state.errors.clear();
    state.findings.clear();
    state.sources.clear();
    if (state.compiled && state.result.status == 0) {
        zq1c::lint::SourceTexts sources;
        for (const zq1c::ProgramFile& file : state.result.files) {
            std::string text;
            state.last_run.read_file(file.path, text);
            sources.push_back(std::move(text));
        }
        // The checks read the names and macros, which the editor's questions hold: lent
        // back for the call rather than copied on every compile.
        std::swap(state.result.names, state.source.names);
        std::swap(state.result.macros, state.source.macros);
        auto findings = zq1c::lint::check_program(state.result, sources, zq1c::lint::Options{});
        std::swap(state.result.names, state.source.names);
        std::swap(state.result.macros, state.source.macros);
        warnings = playground::warnings_json(findings);
        state.findings = std::move(findings);
        state.sources = std::move(sources);
    } else if (state.compiled) {
        playground::MemoryFiles inputs;
        for (const auto& [name, bytes] : state.source.files) inputs.add(name, bytes);
        zq1c::Request request = state.compile_request;
        request.options = zq1c::Options{};
        request.print_error_report = false;
        request.deadline = std::chrono::steady_clock::now() + kRecoveryTime;
        zq1c::Result all = zq1c::compile_all_errors(request, inputs);
        if (all.error.kind == zq1c::ErrorKind::kStopped || all.errors.empty()) {
            state.errors = {state.result.error};
        } else {
            state.errors = all.errors;
            state.source.file_names = std::move(all.file_names);
            state.source.names = std::move(all.names);
            state.source.macros = std::move(all.macros);
        }
        errors = playground::errors_json(state.errors);
    }
    return "\"errors\":" + errors + ",\"warnings\":" + warnings;
}

// The quick fixes of the diagnostics the last details showed.
std::string fixes(Module& state) {
    if (!state.diagnosed) return "{\"errors\":[],\"warnings\":[]}";
    if (state.result.status != 0) return playground::error_fixes_answer(state.source, state.errors);
    // The proofs compile the program again and read the compile's names: lent as for the checks.
    std::swap(state.result.names, state.source.names);
    std::swap(state.result.macros, state.source.macros);
    std::string answer = playground::warning_fixes_answer(state.source, state.result, state.sources, state.findings, kFixProofMs);
    std::swap(state.result.names, state.source.names);
    std::swap(state.result.macros, state.source.macros);
    return answer;
}

std::string details(Module& state) {
    std::string text = playground::details_answer(state.source_map, state.robot_name, state.robot);
    text.pop_back();
    return text + "," + diagnostics(state) + "}";
}

#ifdef ZQ1C_MODULE_FORMATS
// Formats a file of the robot; the compile's state stays as it was.
std::string format(const json& request, Module& state) {
    playground::MemoryFiles files = std::move(state.next_files);
    state.next_files = playground::MemoryFiles();
    state.next_inputs.clear();
    return playground::format_answer(request.at("source").get<std::string>(), request.at("text").get<std::string>(),
                                     files);
}
#endif

std::string command_line(const json& request, playground::MemoryFiles& files) {
    std::vector<std::string> args = request.at("args").get<std::vector<std::string>>();
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    int status = zq1c::run_command_line(static_cast<int>(args.size()), argv.data(), files);
    std::string source = args.size() > 1 ? args[1] : "";
    return playground::run_answer(status, files, source, args.empty() ? "" : args[0]);
}

// A question about a place in the last compile's source: {"file", "line", "at", "text"},
// the line from 1, `at` a byte offset in it, and the line's text as the editor holds it.
std::string place_answer(const std::string& call, const json& request, const Module& state) {
    playground::Place place;
    place.file = request.at("file").get<std::string>();
    place.line = request.at("line").get<int>();
    place.at = request.at("at").get<std::size_t>();
    std::string text;
    if (request.contains("text")) {
        text = request.at("text").get<std::string>();
        place.text = &text;
    }
    if (call == "complete") return playground::completion_answer(state.source, place);
    if (call == "definition") return playground::definition_answer(state.source, place);
    if (call == "references") return playground::references_answer(state.source, place);
    if (call == "signature") return playground::signature_answer(state.source, place);
    return playground::hover_answer(state.source, place);
}

std::string answer_of(const json& request, Module& state) {
    const std::string call = request.at("call").get<std::string>();
    if (call == "details") return details(state);
    if (call == "format") {
#ifdef ZQ1C_MODULE_FORMATS
        return format(request, state);
#else
        return failure("the 32-bit module formats; this one does not");
#endif
    }
    if (call == "tokens") return playground::tokens_answer(state.source);
    if (call == "fixes") return fixes(state);
    if (call == "complete" || call == "definition" || call == "references" || call == "signature" ||
        call == "hover") {
        return place_answer(call, request, state);
    }
    state.last_run = std::move(state.next_files);
    state.next_files = playground::MemoryFiles();
    state.source = playground::SourceModel();
    state.compiled = false;
    state.diagnosed = false;
    state.source.files = std::move(state.next_inputs);
    state.next_inputs.clear();
    if (call == "compile") return compile(request, state.last_run, state);
    if (call == "command_line") return command_line(request, state.last_run);
    return failure("no call " + call);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* zq1_input(std::uint32_t size) {
    Module& state = module();
    if (state.input.size() < size) state.input.resize(size);
    return state.input.data();
}

EMSCRIPTEN_KEEPALIVE void zq1_add_file(std::uint32_t name_size, std::uint32_t bytes_size) {
    Module& state = module();
    if (std::uint64_t{name_size} + bytes_size > state.input.size()) return;
    const char* at = reinterpret_cast<const char*>(state.input.data());
    state.next_files.add(std::string(at, name_size), std::string(at + name_size, bytes_size));
    state.next_inputs.emplace_back(std::string(at, name_size), std::string(at + name_size, bytes_size));
}

EMSCRIPTEN_KEEPALIVE void zq1_call(std::uint32_t size) {
    Module& state = module();
    const char* at = reinterpret_cast<const char*>(state.input.data());
    json request = json::parse(at, at + std::min<std::size_t>(size, state.input.size()), nullptr, false);
    try {
        state.answer = request.is_object() ? answer_of(request, state) : failure("the request is no JSON object");
    } catch (const json::exception& error) {
        state.answer = failure(std::string("a bad request: ") + error.what());
    }
}

EMSCRIPTEN_KEEPALIVE const char* zq1_answer() { return module().answer.data(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t zq1_answer_size() { return static_cast<std::uint32_t>(module().answer.size()); }

// Block 0 is the last run's printed text, block i the i-th file it wrote; out of range, empty.
EMSCRIPTEN_KEEPALIVE const char* zq1_block(std::uint32_t index) {
    const playground::MemoryFiles& run = module().last_run;
    if (index == 0) return run.printed().data();
    return index <= run.written().size() ? run.written()[index - 1].second.data() : "";
}

EMSCRIPTEN_KEEPALIVE std::uint32_t zq1_block_size(std::uint32_t index) {
    const playground::MemoryFiles& run = module().last_run;
    if (index == 0) return static_cast<std::uint32_t>(run.printed().size());
    return index <= run.written().size() ? static_cast<std::uint32_t>(run.written()[index - 1].second.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int zq1_width() {
#ifdef ZQ1C_INT16
    return 16;
#else
    return 32;
#endif
}

}  // extern "C"

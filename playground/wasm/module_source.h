// What the page asks of the source text, answered from the library's reading of it: the
// scanner's tokens of every file, and the editor's features on the last compile
// (completion, go to definition, hover). JSON texts, as the module's other answers.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "zq1c.h"

namespace playground {

// The files of a compile as the page handed them in, and what the compile learnt.
struct SourceModel {
    std::vector<std::pair<std::string, std::string>> files;  // name as handed in, text
    std::vector<std::string> file_names;                     // the compile's, by file index
    std::vector<zq1c::Name> names;
    std::vector<zq1c::Macro> macros;
};

// {"kinds": [name of each token kind], "files": {name: [line, begin, end, kind, ...]}}:
// lines from 1, byte columns from 0; the header lines of each file read as header lines.
// Files are scanned in order while their bytes add up to at most kMaxScannedBytes; the
// files past it get no tokens (and no colours), so that a huge source costs no answer
// larger than a few times the bound.
inline constexpr std::size_t kMaxScannedBytes = std::size_t{2} << 20;
std::string tokens_answer(const SourceModel& model);

// A place in a file: the line from 1, a byte offset in it, and the line's text as the
// editor holds it now, which may be newer than the compile's (null: the compile's).
struct Place {
    std::string file;
    int line = 0;
    std::size_t at = 0;
    const std::string* text = nullptr;
};

// {"from": byte where the typed word starts, "items": [{label, kind, detail}...]}: the
// command and structure words, registers, the program's names and macros that begin
// with the word typed so far at the place.
std::string completion_answer(const SourceModel& model, const Place& place);

// {"file", "line"} where the word at the place is defined (a name, a macro, an include
// line's file), or null.
std::string definition_answer(const SourceModel& model, const Place& place);

// {"word", "renamable", "places": [{file, line, from, to}...]}: every use and definition of
// the name or macro at the place in the files handed in (byte columns from 0, a macro's
// '@' left out), in file and line order; renamable when the program defines it (not a
// register, a side or a word of the language). Null where the place holds no such word.
std::string references_answer(const SourceModel& model, const Place& place);

// {"forms": [...], "active": n}: the forms of the command whose operands are being typed at
// the place, from the command table ("SEND Var Var", "SEND Var"), or the parameters of the
// macro whose arguments are ("@MOVE(@1, @2)"), with the operand or argument the place is
// in (from 0). Null elsewhere.
std::string signature_answer(const SourceModel& model, const Place& place);

// {"from", "to", "text"} saying what the word at the place is, or null.
std::string hover_answer(const SourceModel& model, const Place& place);

}  // namespace playground

// The machine integer of the build and every fixed size of the compiler, in one place.
// zq1c is built with a 32-bit int; zq1c16 (ZQ1C_INT16) with a 16-bit one, whose fields
// and counters wrap at 16 bits. All wrapping goes through unsigned arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/work_budget.h"

namespace zq1c {

#ifdef ZQ1C_INT16
using ZInt = std::int16_t;
using ZUInt = std::uint16_t;
#else
using ZInt = std::int32_t;
using ZUInt = std::uint32_t;
#endif

// Truncates any value to the build's int width, as the target machine would.
inline ZInt zint_wrap(std::int64_t value) {
    return static_cast<ZInt>(static_cast<ZUInt>(static_cast<std::uint64_t>(value)));
}

// Adds with wrap-around at the build's int width, without signed overflow.
inline ZInt zint_add(ZInt a, std::int64_t b) {
    return zint_wrap(static_cast<std::int64_t>(a) + b);
}

namespace limits {
inline constexpr bool kInt16Build = sizeof(ZInt) == 2;

inline constexpr int kMaxFileName = 99;          // every file name buffer holds 99 characters
inline constexpr int kMaxProgramDir = 255;       // the program's own directory
inline constexpr int kMaxLine = 1023;            // source, statement and preprocessed lines
inline constexpr int kMaxRobotText = 31;         // ROBOT and AUTHOR texts
inline constexpr int kImageBytes = 32;           // the robot's picture
inline constexpr int kMaxOpenBlocks = 100;       // nesting depth of structured statements
inline constexpr int kMaxFunctionName = 99;      // function names remembered for CONTINUE
inline constexpr int kMaxLabelNumber = 32767;    // generated label numbers fit 16 signed bits
inline constexpr int kMaxMacroArguments = 9;     // arguments of one macro use
inline constexpr int kMaxMacroArgument = 255;    // characters of one macro argument
inline constexpr int kMaxMacroName = kInt16Build ? 53 : 51;  // macro name at a use site
inline constexpr std::size_t kMaxIncludedBytes = 16u << 20;    // all included files together,
inline constexpr std::size_t kMaxIncludedLines = 1000000;      // in bytes and in lines
// Inclusions in one compile, counted apart from bytes and lines because an empty file
// has neither yet costs a file name and a look at the disk; it keeps file indexes
// within 16 signed bits in both builds.
inline constexpr int kMaxInclusions = 32767;
// Call argument k travels in the one-character name 'A'+k: A to Z, then '[' and on, up
// to the last character a byte can hold.
inline constexpr int kMaxCallArguments = 0xFF - 'A' + 1;
inline constexpr int kMaxArraySize = 0xFFFF;    // DEF sizes fit the 16-bit size field
inline constexpr int kCodeBufferSize = 32000;    // robot code stays below this
inline constexpr int kMaxExpressionCode = 255;   // one length byte frames an expression
inline constexpr int kMaxAssignmentSide = 99;    // a longer side of an assignment is no operand
inline constexpr int kOperatorStackSize = 1000;  // expression operator stack
inline constexpr int kExpressionSteps = 10000;   // step budget of one expression
inline constexpr int kMaxName = 99;              // names in expressions
inline constexpr int kMaxOperand = 255;          // operand text (names too) up to a space
inline constexpr int kMaxStringOperand = 254;    // characters of a quoted command operand
inline constexpr int kMaxDecimalDigits = kInt16Build ? 9 : 11;
inline constexpr int kMaxDebugFileIndex = 254;   // 255 ends the debug lines block
// Macro expansions of one compile by default, kMaxExpansionSteps, and in an editor,
// kEditorExpansionSteps: in base/work_budget.h.
// The main source file, read with a bound so that a source without end (a device, a
// pipe) is refused in bounded time and memory.
inline constexpr std::size_t kMaxSourceBytes = std::size_t{256} << 20;
}  // namespace limits

}  // namespace zq1c

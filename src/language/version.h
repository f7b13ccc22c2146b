// The version this compiler states: in its banner, at the head of its listings and in
// the tools' answers. One text, so that the places cannot disagree.
#pragma once

namespace zq1c {

inline constexpr const char kCompilerVersion[] = "2.1.6";
inline constexpr const char kCompilerDate[] = "Apr 21 2007";

}  // namespace zq1c

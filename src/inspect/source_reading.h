// The sources of a robot file with a debug section: found under the names the section
// gives (beside the robot file, or in a folder the user names), compiled again in memory
// by the library, and taken only when they give the file's bytes exactly. Then their
// names (arrays, labels, functions) and lines stand beside the code; if not, a note says
// why, and the names stay those the file holds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspect/robot_file.h"
#include "inspect/source_lines.h"

namespace inspect {

struct SourceArray {
    std::uint16_t address = 0;
    std::uint16_t size = 0;
    std::string name;
};

// What the sources name that the robot file does not.
struct SourceNames {
    std::vector<SourceArray> arrays;              // in the order the compile met their DEFs
    std::map<std::uint16_t, std::string> labels;  // a label the user wrote, by code address
};

struct SourceReading {
    bool matched = false;            // the sources compile to the file's bytes
    std::vector<std::string> paths;  // the files read, by file index (the main source first)
    std::string note;                // when not matched: why the names are the file's own
    std::vector<SourceLines> files;  // when matched, by file index
    SourceNames names;               // when matched
};

struct SourceSearch {
    std::string robot_path;  // the robot file as named on the command line
    std::string folder;      // where the main source is looked for; empty: beside the robot
    std::string program_path;  // the inspector's own path: include files beside it count
};

// None when the file has no debug section, or no source stands where it is looked for
// (unless a folder was named: then the reading says that it is missing).
std::shared_ptr<const SourceReading> read_sources(const RobotFile& file, ByteSpan bytes,
                                                  const SourceSearch& search);

}  // namespace inspect

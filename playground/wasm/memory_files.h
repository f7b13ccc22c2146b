// The playground's file store: the page's files in the module's memory, read and written
// by the compile as the disk would let it. A folder exists where a file lies under it;
// a write the disk would refuse (a folder or a file in the way, a folder that is not
// there) is refused here too, so that the page and the command line agree.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zq1c.h"

namespace playground {

// A name as the disk would resolve it: "." and empty pieces dropped, "x/.." folded, so
// that two spellings of one file find the same file, as they do on disk.
std::string normal_name(const std::string& name);

class MemoryFiles : public zq1c::Environment {
public:
    // Adds or replaces an input file.
    void add(const std::string& name, std::string bytes);
    // What the run wrote, in the order of first writing, under the names it used.
    const std::vector<std::pair<std::string, std::string>>& written() const { return written_; }
    const std::string& printed() const { return printed_; }

    bool read_file(const std::string& name, std::string& bytes) override;
    bool write_file(const std::string& name, std::string_view bytes, bool replace) override;
    std::string file_identity(const std::string& name) override;
    void print(std::string_view text) override { printed_.append(text); }

private:
    bool holds_files_beneath(const std::string& normal) const;
    bool folder_exists(const std::string& folder) const;
    bool can_write(const std::string& normal) const;

    std::map<std::string, std::string> files_;  // by normal name
    std::vector<std::pair<std::string, std::string>> written_;
    std::string printed_;
};

}  // namespace playground

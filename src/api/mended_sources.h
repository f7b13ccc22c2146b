// The files a recovering compile reads after its first compile: the environment's own,
// but for the files whose erroneous statements it has mended, which it serves from
// memory. Nothing it is asked to write or print reaches the environment: the later
// compiles only look for errors.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/environment.h"

namespace zq1c {

class MendedSources : public Environment {
public:
    explicit MendedSources(Environment& underlying) : underlying_(underlying) {}

    // The text of `name` as the next compile will read it; false when it cannot be read.
    bool current_text(const std::string& name, std::string& bytes);
    void mend(const std::string& name, std::string bytes) { mended_[name] = std::move(bytes); }

    bool read_file(const std::string& name, std::string& bytes) override;
    ReadStatus read_file_within(const std::string& name, std::size_t limit,
                                std::string& bytes) override;
    bool write_file(const std::string&, std::string_view, bool) override { return true; }
    std::string file_identity(const std::string& name) override;
    void print(std::string_view) override {}

private:
    Environment& underlying_;
    std::map<std::string, std::string> mended_;
};

}  // namespace zq1c

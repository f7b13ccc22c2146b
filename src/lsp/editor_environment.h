// The world of a compile in the editor: open documents stand in for their files, other
// files are read from disk, and whatever the compile writes stays in memory.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "zq1c.h"

namespace lsp {

class EditorEnvironment : public zq1c::MemoryEnvironment {
public:
    struct Read {
        std::string name;  // as the compile asked for it
        std::string text;
    };

    explicit EditorEnvironment(const DocumentStore& documents) : documents_(documents) {}

    bool read_file(const std::string& name, std::string& bytes) override;
    std::string file_identity(const std::string& name) override;

    // Every successful read in order: the source first, then each include file.
    const std::vector<Read>& reads() const { return reads_; }

private:
    const DocumentStore& documents_;
    std::vector<Read> reads_;
};

}  // namespace lsp

// The world of a compile in the editor: open documents stand in for their files, other
// files are read from disk, and whatever the compile writes stays in memory. The compile
// runs as if started in the program's folder, as a user would run zq1c there: names
// without a folder are found in it. A program that is no file has no folder: such names
// are then found among the open documents alone, never in the server's working folder.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "zq1c.h"

namespace lsp {

class EditorEnvironment : public zq1c::MemoryEnvironment {
public:
    struct Read {
        std::string path;  // the file that was read
        std::string text;
    };

    // `folder`: the program's folder with its trailing '/', or empty; `in_folder`: false
    // for a program that is no file.
    EditorEnvironment(const DocumentStore& documents, std::string folder, bool in_folder = true)
        : documents_(documents), folder_(std::move(folder)), in_folder_(in_folder) {}

    bool read_file(const std::string& name, std::string& bytes) override;
    // Open buffers and files on disk are measured before they are read.
    zq1c::ReadStatus read_file_within(const std::string& name, std::size_t limit,
                                      std::string& bytes) override;
    std::string file_identity(const std::string& name) override;

    // Every successful read in order: the source first, then each include file.
    const std::vector<Read>& reads() const { return reads_; }
    // The first read of the file the compile calls `name`; none when it was never read.
    const Read* first_read_of(const std::string& name) const;

private:
    std::string path_of(const std::string& name) const;
    // Whether the disk may be asked for `path`: a relative path has no folder to be in
    // when the program has none.
    bool on_disk(const std::string& path) const;

    const DocumentStore& documents_;
    std::string folder_;
    bool in_folder_;
    std::vector<Read> reads_;
};

}  // namespace lsp

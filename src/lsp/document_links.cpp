// Resolving the include lines of a document.
#include "lsp/document_links.h"

#include <sys/stat.h>

#include <optional>

#include "language/include_rule.h"
#include "lsp/word_index.h"
#include "syntax/statements.h"

using namespace zq1c;

namespace lsp {
namespace {

bool file_exists(const DocumentStore& documents, const std::string& path) {
    struct stat info;
    // Looking among the open documents first lets an include file that exists only in the editor
    // get a link.
    return documents.find_by_path(path) || (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode));
}

std::string folder_of(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::vector<DocumentLink> document_links(const Document& document, const ProgramModel& model,
                                         const DocumentStore& documents, const std::string& program_dir) {
    // May be null; then every include line is resolved by the folder search alone.
    const Analysis* analysis = model.latest();
    std::vector<DocumentLink> out;
    TextLines lines(document.text);
    std::vector<int> indexes;
    if (analysis) indexes = analysis->file_indexes_of(document.path);
    std::string source_dir = folder_of(analysis ? analysis->program_path : document.path);
    std::optional<IncludeIndex> includes;
    // Built once before the loop, and only if the compile read this document. That is also what
    // makes indexes.front() valid wherever includes is set.
    if (!indexes.empty()) includes.emplace(*analysis);
    for (int line = 0; line < lines.count(); ++line) {
        std::string_view text = lines.line(line);
        std::optional<syntax::IncludeLine> include = syntax::include_line(text);
        // A plus sign with no file name after it has nothing to link.
        if (!include || include->name.empty()) continue;
        std::string name(include->name);
        std::size_t begin = include->name_begin;
        // Byte offsets become UTF-16 columns: a nine-character name starting at byte 1 spans
        // columns 1 to 10.
        DocumentLink link{{line, column_of_byte(text, begin), column_of_byte(text, begin + name.size())}, {}};
        // A negative child means that no compile result covers this line, which leaves the choice
        // to the folder search.
        int child = includes ? includes->included_by(indexes.front(), line) : -1;
        if (child >= 0) {
            link.path = analysis->files[static_cast<std::size_t>(child)]->path;
        } else {
            // The order of the candidates decides: the first that exists wins, even if a later
            // folder holds a file of the same name.
            for (const std::string& path : include_paths(name, source_dir, program_dir))
                if (file_exists(documents, path)) {
                    link.path = path;
                    break;
                }
        }
        if (!link.path.empty()) out.push_back(std::move(link));
    }
    return out;
}

}  // namespace lsp

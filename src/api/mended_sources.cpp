// The recovering compile's view of the files: mended texts from memory, the rest from
// the environment it was handed, and every write kept from it.
#include "api/mended_sources.h"

namespace zq1c {

bool MendedSources::current_text(const std::string& name, std::string& bytes) {
    return read_file(name, bytes);
}

bool MendedSources::read_file(const std::string& name, std::string& bytes) {
    auto found = mended_.find(name);
    if (found == mended_.end()) return underlying_.read_file(name, bytes);
    bytes = found->second;
    return true;
}

ReadStatus MendedSources::read_file_within(const std::string& name, std::size_t limit,
                                           std::string& bytes) {
    auto found = mended_.find(name);
    if (found == mended_.end()) return underlying_.read_file_within(name, limit, bytes);
    if (found->second.size() > limit) return ReadStatus::kTooLarge;
    bytes = found->second;
    return ReadStatus::kRead;
}

std::string MendedSources::file_identity(const std::string& name) {
    return underlying_.file_identity(name);
}

}  // namespace zq1c

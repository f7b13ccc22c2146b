// The buffered output: gathering, sending when full, and numbers put in place.
#include "base/buffered_output.h"

namespace zq1c {


BufferedOutput::BufferedOutput(zq1c::OutputFile& file)
    : file_(file), buffer_(std::make_unique_for_overwrite<char[]>(kSize)) {}

// A text that does not fit what is left: the buffer goes first, then the text joins
// the next part, or goes on its own when it is larger than a part.
void BufferedOutput::append_large(std::string_view text) {
    flush();
    if (text.size() > kSize) return write(text);
    std::memcpy(buffer_.get(), text.data(), text.size());
    used_ = text.size();
}

bool BufferedOutput::flush() {
    write(std::string_view(buffer_.get(), used_));
    used_ = 0;
    return !failed_;
}

void BufferedOutput::write(std::string_view text) {
    if (!failed_ && !text.empty()) failed_ = !file_.write(text);
}

}  // namespace zq1c

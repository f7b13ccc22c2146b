// The environment's reading and writing in pieces, done whole where an environment
// offers nothing better.
#include "base/environment.h"

#include <algorithm>
#include <cstring>

namespace zq1c {


namespace {

// A file read whole, then handed out in pieces.
class WholeInput : public InputFile {
public:
    explicit WholeInput(std::string bytes) : bytes_(std::move(bytes)), reader_(bytes_) {}
    std::size_t read(char* buffer, std::size_t size) override { return reader_.read(buffer, size); }
    bool failed() const override { return false; }

private:
    // Declared before reader_ because members are built in declaration order and reader_ views
    // these bytes; swapping the two would hand it a string not yet constructed.
    std::string bytes_;
    BytesInput reader_;
};

// Holds the pieces in memory until close(), so a file dropped before then is never written. The
// environment is kept by reference and must outlive this object.
class GatheredOutput : public OutputFile {
public:
    GatheredOutput(Environment& environment, std::string name)
        : environment_(environment), name_(std::move(name)) {}
    bool write(std::string_view bytes) override {
        bytes_.append(bytes);
        return true;
    }
    bool close() override { return environment_.write_file(name_, bytes_, true); }

private:
    Environment& environment_;
    std::string name_;
    std::string bytes_;
};

}  // namespace

std::size_t BytesInput::read(char* buffer, std::size_t size) {
    // next_ never passes the end, so the subtraction cannot wrap. Seven bytes read through a
    // buffer of four come back as 4, 3, then 0.
    std::size_t count = std::min(size, bytes_.size() - next_);
    std::memcpy(buffer, bytes_.data() + next_, count);
    next_ += count;
    return count;
}

ReadStatus Environment::read_file_within(const std::string& name, std::size_t limit,
                                         std::string& bytes) {
    if (!read_file(name, bytes)) return ReadStatus::kNone;
    if (bytes.size() <= limit) return ReadStatus::kRead;
    // Exactly `limit` bytes still pass above; a larger file has been read whole by now, so its
    // bytes are dropped.
    bytes.clear();
    return ReadStatus::kTooLarge;
}

std::unique_ptr<InputFile> Environment::open_input(const std::string& name) {
    std::string bytes;
    if (!read_file(name, bytes)) return nullptr;
    return std::make_unique<WholeInput>(std::move(bytes));
}

std::unique_ptr<InputFile> Environment::open_input_again(const std::string& name) {
    return open_input(name);
}

std::unique_ptr<OutputFile> Environment::open_output(const std::string& name) {
    // Never null here: a refused write shows only in close().
    return std::make_unique<GatheredOutput>(*this, name);
}

}  // namespace zq1c

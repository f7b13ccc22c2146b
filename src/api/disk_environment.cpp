// The disk: files read and written by name, the robot file replaced as a whole, and the
// run's text on standard output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "zq1c.h"

namespace zq1c {

namespace {

constexpr int kTemporaryNameTries = 100;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool is_folder(const std::string& name) {
    struct stat info;
    return ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool write_all(std::FILE* file, std::string_view bytes) {
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    return std::fclose(file) == 0 && written;
}

// A new file beside `name` ("x": never an existing one, which may be another run's).
std::FILE* create_temporary(const std::string& name, std::string& temporary) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = name + ".tmp" + (attempt ? std::to_string(attempt) : std::string());
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    }
    return nullptr;
}

bool is_regular_file(const std::string& name) {
    struct stat info;
    return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Puts the finished temporary file in the target's place. An existing file is swapped
// with it in one step and then removed, which keeps the name whole at every moment as
// a rename over it does, but costs a tenth: ext4 makes a rename over an existing file
// push the new file's blocks to the disk first, which alone would double the time of
// a small compile.
bool move_into_place(const std::string& temporary, const std::string& name) {
#ifdef RENAME_EXCHANGE
    if (is_regular_file(name) &&
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, name.c_str(), RENAME_EXCHANGE) == 0) {
        std::remove(temporary.c_str());  // the old file, now under the temporary name
        return true;
    }
#endif
    return std::rename(temporary.c_str(), name.c_str()) == 0;
}

// The bytes go to a fresh file in the same folder, which takes the target's place only
// once every write, the flush and the close succeeded: a full disk or a failing device
// never leaves a truncated file in its place.
bool replace_whole(const std::string& name, std::string_view bytes) {
    std::string temporary;
    std::FILE* file = create_temporary(name, temporary);
    if (!file) return false;
    if (write_all(file, bytes) && move_into_place(temporary, name)) return true;
    std::remove(temporary.c_str());
    return false;
}

class DiskInput : public InputFile {
public:
    explicit DiskInput(std::FILE* file) : file_(file, std::fclose) {}
    std::size_t read(char* buffer, std::size_t size) override {
        std::size_t count = std::fread(buffer, 1, size, file_.get());
        if (count < size && std::ferror(file_.get())) failed_ = true;
        return failed_ ? 0 : count;
    }
    bool failed() const override { return failed_; }

private:
    File file_;
    bool failed_ = false;
};

// Unbuffered: each part goes to the file as it is written, so a file abandoned after
// an error holds nothing that a later write of the same name could be mixed with. An
// existing regular file is written over in place and cut to its new length at the
// close, or where a write failed: emptying it first would give back its blocks only to
// take them again, the costliest part of writing a large file anew.
class DiskOutput : public OutputFile {
public:
    DiskOutput(std::FILE* file, bool cut_at_close) : file_(file, std::fclose), cut_(cut_at_close) {
        std::setvbuf(file, nullptr, _IONBF, 0);
    }
    bool write(std::string_view bytes) override {
        if (!written_) return false;
        written_ = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
        if (!written_) cut_here();
        return written_;
    }
    bool close() override {
        if (!file_) return false;
        bool cut = !written_ || cut_here();
        bool closed = std::fclose(file_.release()) == 0;
        return closed && cut && written_;
    }

private:
    bool cut_here() {
        if (!cut_) return true;
        long end = std::ftell(file_.get());
        return end >= 0 && ::ftruncate(::fileno(file_.get()), static_cast<off_t>(end)) == 0;
    }

    File file_;
    bool cut_;
    bool written_ = true;
};

}  // namespace

DiskEnvironment::~DiskEnvironment() { std::fflush(stdout); }

std::unique_ptr<InputFile> DiskEnvironment::open_input(const std::string& name) {
    if (is_folder(name)) return nullptr;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return nullptr;
    return std::make_unique<DiskInput>(file);
}

std::unique_ptr<OutputFile> DiskEnvironment::open_output(const std::string& name) {
    // What the run printed so far shows before the file appears.
    std::fflush(stdout);
    struct stat info;
    bool regular = ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    std::FILE* file = regular ? std::fopen(name.c_str(), "r+b") : nullptr;
    bool in_place = file != nullptr;
    if (!file) file = std::fopen(name.c_str(), "wb");
    if (!file) return nullptr;
    return std::make_unique<DiskOutput>(file, in_place);
}

bool DiskEnvironment::read_file(const std::string& name, std::string& bytes) {
    if (is_folder(name)) return false;
    File file(std::fopen(name.c_str(), "rb"), std::fclose);
    if (!file) return false;
    bytes.clear();
    // Sized once for a regular file, so that a large source is not copied as it grows.
    struct stat info;
    if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, count);
    return !std::ferror(file.get());
}

bool DiskEnvironment::write_file(const std::string& name, std::string_view bytes, bool replace) {
    // What the run printed so far shows before the file appears.
    std::fflush(stdout);
    if (replace) return replace_whole(name, bytes);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    return file && write_all(file, bytes);
}

std::string DiskEnvironment::file_identity(const std::string& name) {
    struct stat info;
    if (::stat(name.c_str(), &info) != 0) return "";
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

void DiskEnvironment::print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace zq1c

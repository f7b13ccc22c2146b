// The disk: files read and written by name, every written file replaced as a whole,
// and the run's text on standard output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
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
// The name carries the process id, so that what killed runs left behind does not use
// up the names a later run tries.
std::FILE* create_temporary(const std::string& name, std::string& temporary) {
    std::string front = name + ".tmp" + std::to_string(::getpid());
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = front + (attempt ? "-" + std::to_string(attempt) : std::string());
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    }
    return nullptr;
}

// One read of up to `size` bytes, tried again when a signal cut it short; 0 at the end
// of the file, and also when it failed, which sets `failed`.
std::size_t read_part(int descriptor, char* buffer, std::size_t size, bool& failed) {
    for (;;) {
        ssize_t count = ::read(descriptor, buffer, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) {
            failed = true;
            return 0;
        }
    }
}

// The whole of an open file, read straight into `bytes`, but no more than `limit` + 1
// bytes: a regular file whose size is past `limit` is not read at all, and one without
// a size, such as a pipe or a device, is read until it ends or passes the bound. The
// string is sized once for a regular file (one byte more, so that its end shows without
// growing) and grows as it must for the others; it is lengthened a step at a time just
// ahead of each read, so that clearing the new part and the read's copy into it meet
// the same memory while it is still in the cache.
ReadStatus read_whole(int descriptor, std::size_t limit, std::string& bytes) {
    constexpr std::size_t kStep = 64 * 1024;
    struct stat info;
    bytes.clear();
    bool measured = ::fstat(descriptor, &info) == 0;
    if (measured && S_ISDIR(info.st_mode)) return ReadStatus::kNone;  // a folder is no file
    if (measured && S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<std::uint64_t>(info.st_size) > limit) return ReadStatus::kTooLarge;
        bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    }
    bool failed = false;
    for (;;) {
        std::size_t used = bytes.size();
        if (used > limit) {
            bytes.clear();
            return ReadStatus::kTooLarge;
        }
        std::size_t room = bytes.capacity() - used;
        std::size_t step = room == 0 || room > kStep ? kStep : room;
        step = std::min(step, limit + 1 - used);
        bytes.resize(used + step);
        std::size_t count = read_part(descriptor, bytes.data() + used, step, failed);
        bytes.resize(used + count);
        if (count == 0) break;
    }
    return failed ? ReadStatus::kNone : ReadStatus::kRead;
}

// Puts the finished temporary file in the target's place. An existing file is swapped
// with it in one step and then removed, which keeps the name whole at every moment as
// a rename over it does, but costs a tenth: ext4 makes a rename over an existing file
// push the new file's blocks to the disk first, which alone would double the time of
// a small compile. A file replaced keeps its permissions (a listing made private stays
// private); a link at the name is replaced like any other entry, its target untouched.
bool move_into_place(const std::string& temporary, const std::string& name) {
    struct stat old;
    bool replaces_file = ::lstat(name.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replaces_file && ::chmod(temporary.c_str(), old.st_mode & 07777) != 0) return false;
#ifdef RENAME_EXCHANGE
    if (replaces_file &&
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

std::int64_t nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

DiskEnvironment::ReadRecord record_of(const struct stat& info) {
    DiskEnvironment::ReadRecord record;
    record.regular = S_ISREG(info.st_mode);
    record.device = static_cast<std::uint64_t>(info.st_dev);
    record.inode = static_cast<std::uint64_t>(info.st_ino);
    record.size = static_cast<std::uint64_t>(info.st_size);
    record.modified_ns = nanoseconds(info.st_mtim);
    record.changed_ns = nanoseconds(info.st_ctim);
    return record;
}

// A write to a file changes its change time, and a file put in its place is another
// file: what is the same in all of these holds the bytes that were read.
bool same_as_read(const DiskEnvironment::ReadRecord& read, const DiskEnvironment::ReadRecord& now) {
    return now.regular && now.device == read.device && now.inode == read.inode &&
           now.size == read.size && now.modified_ns == read.modified_ns &&
           now.changed_ns == read.changed_ns;
}

// Read with the system's own reads, straight into the caller's buffer: a stream's
// buffer would only add a copy of every byte.
class DiskInput : public InputFile {
public:
    explicit DiskInput(int descriptor) : descriptor_(descriptor) {}
    ~DiskInput() override { ::close(descriptor_); }
    DiskInput(const DiskInput&) = delete;
    DiskInput& operator=(const DiskInput&) = delete;
    // As a stream reads: on until `size` bytes, the end of the file or a failure.
    std::size_t read(char* buffer, std::size_t size) override {
        std::size_t count = 0;
        while (!failed_ && count < size) {
            std::size_t part = read_part(descriptor_, buffer + count, size - count, failed_);
            if (part == 0) break;
            count += part;
        }
        return failed_ ? 0 : count;
    }
    bool failed() const override { return failed_; }

private:
    int descriptor_;
    bool failed_ = false;
};

// Written beside its name under a temporary one and put in its place only by a
// successful close(), as replace_whole does with bytes at hand: a kill at any moment
// leaves the old file or the new one under the name, and whatever stands there (a
// link too) is replaced, never written through. A file given up without close() is
// removed. Unbuffered: the caller hands over large pieces.
class DiskOutput : public OutputFile {
public:
    DiskOutput(std::FILE* file, std::string name, std::string temporary)
        : file_(file, std::fclose), name_(std::move(name)), temporary_(std::move(temporary)) {
        std::setvbuf(file, nullptr, _IONBF, 0);
    }
    ~DiskOutput() override {
        if (!file_) return;
        file_.reset();
        std::remove(temporary_.c_str());
    }
    DiskOutput(const DiskOutput&) = delete;
    DiskOutput& operator=(const DiskOutput&) = delete;
    bool write(std::string_view bytes) override {
        if (!written_ || !file_) return false;
        written_ = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
        return written_;
    }
    bool close() override {
        if (!file_) return false;
        bool closed = std::fclose(file_.release()) == 0;
        if (closed && written_ && move_into_place(temporary_, name_)) return true;
        std::remove(temporary_.c_str());
        return false;
    }

private:
    File file_;
    std::string name_;
    std::string temporary_;
    bool written_ = true;
};

}  // namespace

DiskEnvironment::~DiskEnvironment() { std::fflush(stdout); }

std::unique_ptr<InputFile> DiskEnvironment::open_input(const std::string& name) {
    if (is_folder(name)) return nullptr;
    int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    return std::make_unique<DiskInput>(descriptor);
}

std::unique_ptr<OutputFile> DiskEnvironment::open_output(const std::string& name) {
    // What the run printed so far shows before the file appears.
    std::fflush(stdout);
    if (is_folder(name)) return nullptr;
    std::string temporary;
    std::FILE* file = create_temporary(name, temporary);
    if (!file) return nullptr;
    return std::make_unique<DiskOutput>(file, name, std::move(temporary));
}

bool DiskEnvironment::read_file(const std::string& name, std::string& bytes) {
    return read_file_within(name, std::numeric_limits<std::size_t>::max() - 1, bytes) ==
           ReadStatus::kRead;
}

ReadStatus DiskEnvironment::read_file_within(const std::string& name, std::size_t limit,
                                             std::string& bytes) {
    int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return ReadStatus::kNone;
    ReadStatus read = read_whole(descriptor, limit, bytes);
    struct stat info;
    if (read == ReadStatus::kRead && ::fstat(descriptor, &info) == 0) {
        ReadRecord& record = read_records_[name];
        record = record_of(info);
        if (!record.regular) record.bytes = bytes;
    }
    ::close(descriptor);
    return read;
}

std::unique_ptr<InputFile> DiskEnvironment::open_input_again(const std::string& name) {
    auto found = read_records_.find(name);
    if (found == read_records_.end()) return nullptr;
    const ReadRecord& record = found->second;
    if (!record.regular) return std::make_unique<BytesInput>(record.bytes);
    // Not waiting for a writer: a pipe put in the file's place since must not stall the run.
    int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !same_as_read(record, record_of(info))) {
        ::close(descriptor);
        return nullptr;
    }
    return std::make_unique<DiskInput>(descriptor);
}

// Every file is replaced whole, whatever `replace` asks: a mixed file under the name
// is never wanted.
bool DiskEnvironment::write_file(const std::string& name, std::string_view bytes, bool) {
    // What the run printed so far shows before the file appears.
    std::fflush(stdout);
    return replace_whole(name, bytes);
}

std::string DiskEnvironment::running_program(const std::string& given) {
    return running_program_path(given.c_str());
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

// The world a compile sees: the files it reads, the files it writes and the text it
// prints all go through one Environment. The command line hands the compiler the disk;
// tests, the fuzzer and the editor server hand it memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zq1c {


// A file read piece by piece (Environment::open_input).
class InputFile {
public:
    virtual ~InputFile() = default;
    // Copies up to `size` of the next bytes into `buffer` and returns how many; 0 at the
    // end of the file or after a failure.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // True once a read failed: what was read then is not the whole file.
    virtual bool failed() const = 0;
};

// Bytes at hand read as a file; they must outlive the reader.
class BytesInput : public InputFile {
public:
    explicit BytesInput(std::string_view bytes) : bytes_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override;
    bool failed() const override { return false; }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
};

// A file written piece by piece (Environment::open_output).
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // Appends `bytes`; false when they could not be written.
    virtual bool write(std::string_view bytes) = 0;
    // Completes the file; false when it is not whole. A file left without close() may
    // hold any part of what was written to it.
    virtual bool close() = 0;
};

// What a bounded read found (Environment::read_file_within).
enum class ReadStatus {
    kRead,      // the whole file is in the bytes
    kNone,      // no readable file of that name
    kTooLarge,  // more bytes than the bound: refused, and read no further than it
};

class Environment {
public:
    virtual ~Environment() = default;

    // The whole content of the file `name`. False when there is no readable file of
    // that name; a folder is no file.
    virtual bool read_file(const std::string& name, std::string& bytes) = 0;

    // The whole content of the file `name` when it holds at most `limit` bytes. A file
    // whose size shows it larger is refused before it is read, and one without a size
    // (a device, a pipe) as soon as it goes past the bound. By default read_file, then
    // the size looked at.
    virtual ReadStatus read_file_within(const std::string& name, std::size_t limit,
                                        std::string& bytes);

    // Creates or empties the file `name` and writes `bytes` into it; false on any
    // failure. With `replace` the old file is replaced as a whole or not at all, so a
    // failure never leaves a truncated file behind.
    virtual bool write_file(const std::string& name, std::string_view bytes, bool replace) = 0;

    // A key that is the same for two names of one existing file (a link, another
    // spelling on a case-blind file system) and differs between files; empty when no
    // file of that name exists.
    virtual std::string file_identity(const std::string& name) = 0;

    // The running compiler's own path, links resolved, from the path it was started by
    // (argv[0]); asked only when an include file is not found beside the source. By
    // default the path as given.
    virtual std::string running_program(const std::string& given) { return given; }

    // Text the run prints: the banner, progress lines and error reports.
    virtual void print(std::string_view text) = 0;

    // The file `name` to read in pieces, so that a large file need not be held whole;
    // null when read_file would fail. By default it is read whole with read_file.
    virtual std::unique_ptr<InputFile> open_input(const std::string& name);

    // The file `name` once more, as the last read_file or read_file_within of it gave
    // it, for the lines a compile shows of what it read (the listing's echo, the line of
    // an error); null when those bytes cannot be had again. By default open_input.
    virtual std::unique_ptr<InputFile> open_input_again(const std::string& name);

    // The file `name` to create or empty and write in pieces, so that a large file need
    // not be held whole; null when it cannot be created. By default the pieces are
    // gathered and written with write_file (replacing) on close().
    virtual std::unique_ptr<OutputFile> open_output(const std::string& name);
};

}  // namespace zq1c

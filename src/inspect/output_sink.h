// Where a report goes as it is made: gathered in a string (tests, the playground) or
// written out piece by piece, so that a report as long as the largest file is never
// held whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace inspect {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void write(std::string_view text) = 0;
};

class StringSink : public OutputSink {
public:
    std::string text;
    void write(std::string_view piece) override { text.append(piece); }
};

// A C stream, through its own buffer; `failed` once a write did not go through.
class StreamSink : public OutputSink {
public:
    explicit StreamSink(std::FILE* stream) : stream_(stream) {}
    void write(std::string_view piece) override {
        if (!piece.empty() && std::fwrite(piece.data(), 1, piece.size(), stream_) != piece.size())
            failed_ = true;
    }
    // Flushes what is buffered; true when everything reached the stream.
    bool finish() { return std::fflush(stream_) == 0 && !failed_ && !std::ferror(stream_); }

private:
    std::FILE* stream_;
    bool failed_ = false;
};

}  // namespace inspect

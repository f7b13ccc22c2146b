// A file handle that is closed when it goes out of scope, also when an error report
// unwinds the output writer that opened it.
#pragma once

#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using ScopedFile = std::unique_ptr<std::FILE, FileCloser>;

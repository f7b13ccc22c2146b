// Formatting into a growing text, printf style, for the files the compiler writes.
#pragma once

#include <string>

// Appends the formatted text to `out`.
void append_format(std::string& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

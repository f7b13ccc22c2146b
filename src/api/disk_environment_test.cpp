// Tests of the disk's reading and writing in pieces: the bytes come and go as they
// are, folders and missing files are refused, and an abandoned file holds only what
// was written to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"
#include "zq1c.h"

namespace {

std::string read_all(zq1c::InputFile& input, std::size_t piece) {
    std::string bytes;
    std::string buffer(piece, '\0');
    for (std::size_t count; (count = input.read(buffer.data(), piece)) > 0;) bytes.append(buffer, 0, count);
    return bytes;
}

TEST(DiskPieces, WrittenAndReadBackByteForByte) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 256);
    auto output = disk.open_output(dir.file("F"));
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->write(std::string_view(bytes).substr(0, 1000)));
    EXPECT_TRUE(output->write(std::string_view(bytes).substr(1000)));
    EXPECT_TRUE(output->close());
    EXPECT_EQ(read_file(dir.file("F")), bytes);

    auto input = disk.open_input(dir.file("F"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(read_all(*input, 4096), bytes);
    EXPECT_FALSE(input->failed());
}

// An existing file is written over in place: after the close it holds the new bytes
// alone, whether it was longer or shorter before. A device is written as it is.
TEST(DiskPieces, AnExistingFileEndsAsTheNewBytes) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    for (std::size_t old_size : {std::size_t{0}, std::size_t{3}, std::size_t{100000}}) {
        write_file(dir.file("E"), std::string(old_size, 'x'));
        auto output = disk.open_output(dir.file("E"));
        ASSERT_NE(output, nullptr);
        EXPECT_TRUE(output->write("new "));
        EXPECT_TRUE(output->write("bytes"));
        EXPECT_TRUE(output->close());
        EXPECT_EQ(read_file(dir.file("E")), "new bytes") << "old size " << old_size;
    }
    auto device = disk.open_output("/dev/null");
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->write("gone"));
    EXPECT_TRUE(device->close());
}

TEST(DiskPieces, FoldersAndMissingFilesAreRefused) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    std::filesystem::create_directories(dir.file("sub"));
    EXPECT_EQ(disk.open_input(dir.file("sub")), nullptr);
    EXPECT_EQ(disk.open_input(dir.file("missing")), nullptr);
    EXPECT_EQ(disk.open_output(dir.file("sub")), nullptr);
    EXPECT_EQ(disk.open_output(dir.file("no/such/folder/F")), nullptr);
}

// A file given up after an error is then written anew under its name: what the first
// writer sent must not land in it afterwards.
TEST(DiskPieces, AnAbandonedFileHoldsWhatWasWritten) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    auto output = disk.open_output(dir.file("L"));
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->write("first part\n"));
    EXPECT_EQ(read_file(dir.file("L")), "first part\n");
    EXPECT_TRUE(disk.write_file(dir.file("L"), "ERROR\n", false));
    output.reset();
    EXPECT_EQ(read_file(dir.file("L")), "ERROR\n");
}

}  // namespace

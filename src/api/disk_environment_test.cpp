// Tests of the disk's reading and writing in pieces: the bytes come and go as they
// are, folders and missing files are refused, and an abandoned file holds only what
// was written to it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"
#include "zq1c.h"

using namespace zq1c;

namespace {

std::string read_all(zq1c::InputFile& input, std::size_t piece) {
    std::string bytes;
    std::string buffer(piece, '\0');
    for (std::size_t count; (count = input.read(buffer.data(), piece)) > 0;) bytes.append(buffer, 0, count);
    return bytes;
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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

// An existing file is replaced: after the close it holds the new bytes alone, whether
// it was longer or shorter before.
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
}

// A whole file comes back as it is, whether its size is known (empty, or larger than
// one read) or not (a pipe); a folder or a missing file is refused.
TEST(DiskWholeFiles, ReadAsTheyAre) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 256);
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, bytes.size()}) {
        write_file(dir.file("W"), bytes.substr(0, size));
        std::string read = "left over";
        EXPECT_TRUE(disk.read_file(dir.file("W"), read));
        EXPECT_EQ(read, bytes.substr(0, size)) << "size " << size;
    }

    ASSERT_EQ(::mkfifo(dir.file("P").c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(dir.file("P"), std::ios::binary) << bytes; });
    std::string piped;
    EXPECT_TRUE(disk.read_file(dir.file("P"), piped));
    writer.join();
    EXPECT_EQ(piped, bytes);

    std::filesystem::create_directories(dir.file("sub"));
    std::string none;
    EXPECT_FALSE(disk.read_file(dir.file("sub"), none));
    EXPECT_FALSE(disk.read_file(dir.file("missing"), none));
}

// A bounded read takes a file of up to the bound whole, refuses a larger one by its size
// before reading it (a sparse file of 1 GiB costs nothing), and stops a file without a
// size (a device, a pipe) one byte past the bound.
TEST(DiskWholeFiles, ReadWithinABound) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    write_file(dir.file("TEN"), "0123456789");
    std::string bytes;
    EXPECT_EQ(disk.read_file_within(dir.file("TEN"), 10, bytes), ReadStatus::kRead);
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(disk.read_file_within(dir.file("TEN"), 9, bytes), ReadStatus::kTooLarge);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(disk.read_file_within(dir.file("missing"), 9, bytes), ReadStatus::kNone);

    {
        std::ofstream sparse(dir.file("SPARSE"), std::ios::binary);
        sparse.seekp((std::streamoff{1} << 30) - 1);
        sparse.put('x');
    }
    EXPECT_EQ(disk.read_file_within(dir.file("SPARSE"), 1 << 20, bytes), ReadStatus::kTooLarge);

    EXPECT_EQ(disk.read_file_within("/dev/zero", 100000, bytes), ReadStatus::kTooLarge);
    EXPECT_EQ(bytes, "");

    ASSERT_EQ(::mkfifo(dir.file("P").c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(dir.file("P"), std::ios::binary) << std::string(11, 'p'); });
    EXPECT_EQ(disk.read_file_within(dir.file("P"), 10, bytes), ReadStatus::kTooLarge);
    writer.join();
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

// A file written in pieces appears under its name only when closed: until then, and
// for good when it is given up, the name holds what it held (nothing, or the old
// bytes), and nothing is left beside it. A file written whole meanwhile stays.
TEST(DiskPieces, AFileInPiecesAppearsWholeOrNotAtAll) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    for (bool old_file : {false, true}) {
        std::filesystem::remove(dir.file("L"));
        if (old_file) write_file(dir.file("L"), "old bytes of a longer file\n");
        auto output = disk.open_output(dir.file("L"));
        ASSERT_NE(output, nullptr);
        EXPECT_TRUE(output->write("first part\n"));
        EXPECT_EQ(file_exists(dir.file("L")), old_file);
        if (old_file) EXPECT_EQ(read_file(dir.file("L")), "old bytes of a longer file\n");
        output.reset();
        EXPECT_EQ(file_exists(dir.file("L")), old_file);
        if (old_file) EXPECT_EQ(read_file(dir.file("L")), "old bytes of a longer file\n");
        EXPECT_EQ(names_in(dir.path()), old_file ? std::vector<std::string>{"L"} : std::vector<std::string>{});

        output = disk.open_output(dir.file("L"));
        ASSERT_NE(output, nullptr);
        EXPECT_TRUE(output->write("first part\n"));
        EXPECT_TRUE(disk.write_file(dir.file("L"), "ERROR\n", false));
        output.reset();
        EXPECT_EQ(read_file(dir.file("L")), "ERROR\n");
        EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"L"});
    }
}

// Whatever stands at an output's name is replaced, never written through: a symbolic
// link (also one that points nowhere) and a second hard link keep their targets.
TEST(DiskPieces, LinksAtTheNameAreReplacedNotWrittenThrough) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    write_file(dir.file("TARGET"), "target");
    std::filesystem::create_symlink("TARGET", dir.file("SOFT"));
    std::filesystem::create_symlink("NOWHERE", dir.file("DANGLING"));
    std::filesystem::create_hard_link(dir.file("TARGET"), dir.file("HARD"));
    for (const char* name : {"SOFT", "DANGLING", "HARD"}) {
        auto output = disk.open_output(dir.file(name));
        ASSERT_NE(output, nullptr) << name;
        EXPECT_TRUE(output->write("new"));
        EXPECT_TRUE(output->close());
        EXPECT_FALSE(std::filesystem::is_symlink(dir.file(name))) << name;
        EXPECT_EQ(read_file(dir.file(name)), "new") << name;
    }
    EXPECT_EQ(read_file(dir.file("TARGET")), "target");
    EXPECT_FALSE(std::filesystem::exists(dir.file("NOWHERE")));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"DANGLING", "HARD", "SOFT", "TARGET"}));
}

// A robot file is replaced as a whole: afterwards the name holds the new bytes, and
// the folder holds nothing else, whether there was an old file, none, or a link
// (which is replaced, not followed). A folder in the way is refused and left alone.
TEST(DiskPieces, AWholeFileTakesTheOldOnesPlace) {
    TempDir dir;
    zq1c::DiskEnvironment disk;
    EXPECT_TRUE(disk.write_file(dir.file("R.ZQ0"), "first", true));
    EXPECT_EQ(read_file(dir.file("R.ZQ0")), "first");
    EXPECT_TRUE(disk.write_file(dir.file("R.ZQ0"), std::string(5000, 'b'), true));
    EXPECT_EQ(read_file(dir.file("R.ZQ0")), std::string(5000, 'b'));
    EXPECT_TRUE(disk.write_file(dir.file("R.ZQ0"), "", true));
    EXPECT_EQ(read_file(dir.file("R.ZQ0")), "");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"R.ZQ0"});

    write_file(dir.file("OTHER"), "other");
    std::filesystem::create_symlink("OTHER", dir.file("LINK.ZQ0"));
    EXPECT_TRUE(disk.write_file(dir.file("LINK.ZQ0"), "new", true));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("LINK.ZQ0")));
    EXPECT_EQ(read_file(dir.file("LINK.ZQ0")), "new");
    EXPECT_EQ(read_file(dir.file("OTHER")), "other");

    std::filesystem::create_directories(dir.file("SUB.ZQ0/inside"));
    EXPECT_FALSE(disk.write_file(dir.file("SUB.ZQ0"), "new", true));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("SUB.ZQ0/inside")));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"LINK.ZQ0", "OTHER", "R.ZQ0", "SUB.ZQ0"}));
}

}  // namespace

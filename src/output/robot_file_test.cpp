// The robot file, byte for byte: header layout, checksum, code offset, the debug
// section with -d, and what is left on disk when writing fails.
#include "output/robot_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "compiler/symbol_table.h"
#include "driver/compile_stop.h"
#include "output/robot_file_layout.h"
#include "preproc/file_name_list.h"
#include "test_support.h"

using namespace zq1c;

namespace {

// A robot file to write: the run's state and the parts of the program it holds.
struct Robot {
    CompileState state{test_disk()};
    SymbolTable symbols;
    PreprocessedProgram preprocessed;
    RobotHeader header;
    CompiledCode code;
    // The program is put together anew on each call, so whatever a test sets on the Robot before
    // write() is what gets written.
    RobotFileImage write() { return write_robot_file(state, {preprocessed, header, code, symbols}); }
};

// The robot of one-character name and author, two variables and three code bytes.
void set_minimal_robot(Robot& robot, const TempDir& dir) {
    robot.state.names.base_name = "R.ZQ1";
    robot.state.names.robot_file_name = dir.file("R.ZQ0");
    file_name_list_add(robot.preprocessed.files, "R.ZQ1");
    robot.header.robot_name = "R";
    robot.header.author_name = "A";
    robot.code.variable_count = 2;
    // Only the first three bytes are code. The 0xEE behind them would show up in the comparison if
    // the writer copied by the size of the buffer instead of by code.size.
    robot.code.buffer.assign(limits::kCodeBufferSize, 0xEE);
    robot.code.buffer[0] = 0x10;
    robot.code.buffer[1] = 0x20;
    robot.code.buffer[2] = 0xFF;
    robot.code.size = 3;
}

// Its header, up to the code: 22 + 1 + 0 + 1 = 24 bytes.
Bytes minimal_header(int checksum_low, int checksum_high) {
    // The 22 fixed bytes are the mark, checksum and code offset (5), the name length (1), the zero
    // that ends each of the two texts (2), variable count and code length (4), colour and
    // equipment (7), the image count (1) and the reserved word (2).
    Bytes bytes;
    // The checksum is left to the caller because it also covers the code and the debug section.
    // Words are stored low byte first, so 0x04C5 is passed as 0xC5, 0x04.
    add_bytes(bytes, {0x02, checksum_low, checksum_high, 24, 0});
    add_bytes(bytes, {1});
    add_text(bytes, "R");
    add_bytes(bytes, {2, 0, 3, 0});                // variable count, code length
    // The minimal robot sets neither field, so these are the values a RobotHeader starts with.
    add_bytes(bytes, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0});  // colour, equipment
    add_bytes(bytes, {0});                         // no image
    add_text(bytes, "A");
    add_bytes(bytes, {0, 0});
    return bytes;
}

// Tests compare the whole console output with this text, so an extra message fails them as much as
// a missing one.
std::string error_output(int code, const std::string& message) {
    return "\n\nERROR " + std::to_string(code) + ": " + message + "\n\nSorry !\n\n";
}

// The directory iterator promises no order, so the names are sorted before they are compared.
// Tests use the list to see that no temporary file stays beside the robot file.
std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RobotFile, MinimalRobot) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    RobotFileImage written;
    RunResult run = capture_run([&] { written = robot.write(); });
    // A status of -1 means that the run was not stopped by an error; a reported error gives 1.
    ASSERT_EQ(run.status, -1) << run.output;
    EXPECT_EQ(run.output, "");

    // Sum from offset 5: 01 + 52 + 02 + 03 + 3 * FF + 41 + 10 + 20 + FF = 1221 = 0x04C5.
    Bytes expected = minimal_header(0xC5, 0x04);
    add_bytes(expected, {0x10, 0x20, 0xFF});
    EXPECT_EQ(read_bytes(robot.state.names.robot_file_name), expected);
    EXPECT_EQ(expected.size(), 27u);
    EXPECT_EQ(written.bytes, expected);
    EXPECT_EQ(written.checksum, 0x04C5);
    EXPECT_EQ(written.code_offset, 24);
    EXPECT_EQ(folder_entries(dir.path()), std::vector<std::string>{"R.ZQ0"});
}

TEST(RobotFile, FullImageColourAndEquipment) {
    TempDir dir;
    Robot robot;
    // With the debug option off, neither the base name nor the file list is needed.
    robot.state.names.robot_file_name = dir.file("ZAP.ZQ0");
    RobotHeader& header = robot.header;
    header.robot_name = "ZAP";
    header.author_name = "ME";
    header.color[0] = 0x00;
    header.color[1] = 0xFF;
    header.color[2] = 0x80;
    // The third part is left unset and must come out as 0 between 2 and 1, which shows that the
    // parts keep their places.
    header.parts[0] = 1;
    header.parts[1] = 2;
    header.parts[3] = 1;
    for (int i = 0; i < 32; ++i) header.image[i] = static_cast<std::uint8_t>(i);
    header.image_count = 32;
    // The two bytes of this count differ, so swapped bytes would be noticed: 0x0105 must be
    // written as 05 01.
    robot.code.variable_count = 0x0105;
    robot.code.buffer.assign(limits::kCodeBufferSize, 0);
    robot.code.buffer[0] = 0xFF;
    robot.code.size = 1;
    RobotFileImage written;
    RunResult run = capture_run([&] { written = robot.write(); });
    ASSERT_EQ(run.status, -1) << run.output;

    // Code offset 22 + 3 + 32 + 2 = 59. Sum from offset 5: 03 + "ZAP" 235 + 05 + 01 + 01
    // + colour 383 + equipment 4 + 32 + image 0..31 496 + "ME" 146 + FF = 1561 = 0x0619.
    Bytes expected;
    add_bytes(expected, {0x02, 0x19, 0x06, 59, 0});
    add_bytes(expected, {3});
    add_text(expected, "ZAP");
    add_bytes(expected, {0x05, 0x01, 0x01, 0x00});
    add_bytes(expected, {0x00, 0xFF, 0x80, 1, 2, 0, 1});
    add_bytes(expected, {32});
    for (int i = 0; i < 32; ++i) add_bytes(expected, {i});
    add_text(expected, "ME");
    add_bytes(expected, {0, 0});
    add_bytes(expected, {0xFF});
    EXPECT_EQ(read_bytes(robot.state.names.robot_file_name), expected);
    EXPECT_EQ(written.checksum, 0x0619);
    EXPECT_EQ(written.code_offset, 59);
}

TEST(RobotFile, RobotWithoutCode) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    // The buffer still holds the three code bytes; a size of 0 alone must keep them out of the
    // file and out of the checksum.
    robot.code.size = 0;
    RunResult run = capture_run([&] { robot.write(); });
    ASSERT_EQ(run.status, -1) << run.output;
    // 01 + 52 + 02 + 3 * FF + 41 = 915 = 0x0393; the code length word is 0.
    Bytes expected = minimal_header(0x93, 0x03);
    // Byte 10 is the low byte of the code length: 5 bytes of mark, checksum and offset, the name
    // length, "R" with its zero, and the variable count come before it.
    expected[10] = 0;
    EXPECT_EQ(read_bytes(robot.state.names.robot_file_name), expected);
}

// The list must have been made with textlist_create first. `value` is the code address of the
// line, which decides where the lines block starts.
void add_line(Robot& robot, const char* text, int file, int line, int value) {
    ListLine node = textlist_append(robot.preprocessed.lines, text, static_cast<ZInt>(file), static_cast<ZInt>(line));
    node.set_value(static_cast<std::uint16_t>(value));
}

TEST(RobotFile, DebugSectionWithIncludeFileAndVariables) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    robot.state.options.debug_info = true;
    file_name_list_add(robot.preprocessed.files, "INC.ZQ1");
    // The predefined names go in before the program's own, and the section lists names in that
    // order, so the registers are expected ahead of CNT.
    enter_predefined_names(robot.symbols);
    symbol_add(robot.symbols, "START", kLabel, 0);
    symbol_add(robot.symbols, "CNT", kVariable, 0);
    // ARR, like the label START and the unresolved GONE, must not appear among the expected names:
    // of the symbols added here only the two variables do.
    symbol_add(robot.symbols, "ARR", kArray, 1, 3);
    symbol_add(robot.symbols, "GONE", kUnresolved);
    symbol_add(robot.symbols, "V2", kVariable, 4);
    robot.preprocessed.lines = textlist_create();
    add_line(robot, "ROBOT \"R\"", 0, 1, 0);
    add_line(robot, "AUTHOR \"A\"", 0, 2, 0);
    add_line(robot, "START:", 0, 4, 0);
    add_line(robot, "CNT=1", 1, 3, 0);
    add_line(robot, "GOTO START", 1, 7, 1);
    add_line(robot, "__END: END", 0, 0, 2);
    add_line(robot, "END", 0, 300, 2);
    RobotFileImage written;
    RunResult run = capture_run([&] { written = robot.write(); });
    ASSERT_EQ(run.status, -1) << run.output;

    // The checksum bytes stay 0 until the rest of the expected file is complete; they are filled
    // in below.
    Bytes expected = minimal_header(0, 0);
    add_bytes(expected, {0x10, 0x20, 0xFF});
    add_text(expected, "DEBUG");
    add_text(expected, "R.ZQ1");
    add_text(expected, "INC.ZQ1");
    // An empty name ends the list of files, and another one further down ends the list of
    // variables.
    add_bytes(expected, {0});
    // The registers, then the program's variables; sizes of 0 are written as 1.
    add_debug_registers(expected);
    add_text(expected, "CNT");
    // The size word comes first, then the address word; V2 below has size 1 and address 4.
    add_bytes(expected, {1, 0, 0, 0});
    add_text(expected, "V2");
    add_bytes(expected, {1, 0, 4, 0});
    add_bytes(expected, {0});
    // From CNT=1, the last line at address 0; the line without a position is left out.
    add_bytes(expected, {1, 3, 0, 0, 0});
    add_bytes(expected, {1, 7, 0, 1, 0});
    add_bytes(expected, {0, 0x2C, 0x01, 2, 0});
    add_bytes(expected, {255});

    unsigned sum = 0;
    // The sum starts behind the mark, checksum and code offset, so filling in those fields later
    // does not change it. It takes in the debug section as well as the code.
    for (std::size_t i = 5; i < expected.size(); ++i) sum += expected[i];
    expected[1] = static_cast<std::uint8_t>(sum & 0xFF);
    expected[2] = static_cast<std::uint8_t>((sum >> 8) & 0xFF);
    EXPECT_EQ(read_bytes(robot.state.names.robot_file_name), expected);
    // The debug section follows the code, so the offset is the same 24 as without it.
    EXPECT_EQ(written.code_offset, 24);
    EXPECT_EQ(written.checksum, sum & 0xFFFF);
}

TEST(RobotFile, DebugLinesBlockStart) {
    struct Line {
        int file, line, value;
    };
    struct Case {
        const char* what;
        std::vector<Line> lines;
        // Five bytes a line: file index, line number and address, both low byte first, then 255 at
        // the end. Line {1, 3, 0x1234} becomes 1, 3, 0, 0x34, 0x12. Without a leading run at
        // address 0 there is no starting line, and 255 stands alone, even if later lines have
        // addresses. A run that ends in a line numbered 0 still sets the start, but that line
        // itself is left out.
        Bytes block;
    } const cases[] = {
        {"no lines", {}, {255}},
        {"first line already has an address", {{0, 1, 5}, {0, 2, 6}}, {255}},
        {"all lines at address 0", {{0, 1, 0}, {0, 2, 0}, {2, 9, 0}}, {2, 9, 0, 0, 0, 255}},
        {"start line without a position", {{0, 1, 0}, {0, 0, 0}, {0, 5, 3}}, {0, 5, 0, 3, 0, 255}},
        {"later address 0 after the run", {{0, 1, 0}, {0, 2, 4}, {0, 3, 0}},
         {0, 1, 0, 0, 0, 0, 2, 0, 4, 0, 0, 3, 0, 0, 0, 255}},
        {"the highest line number", {{1, 65535, 0}, {1, 3, 0x1234}},
         {1, 0xFF, 0xFF, 0, 0, 1, 3, 0, 0x34, 0x12, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Robot robot;
        robot.state.options.debug_info = true;
        robot.state.names.robot_file_name = dir.file("R.ZQ0");
        // The case without lines keeps the list as the Robot was made with it, so a program that
        // never had a list is covered too.
        if (!c.lines.empty()) robot.preprocessed.lines = textlist_create();
        for (const Line& line : c.lines) add_line(robot, "L", line.file, line.line, line.value);
        RunResult run = capture_run([&] { robot.write(); });
        ASSERT_EQ(run.status, -1) << run.output;
        // Empty header and no code: 22 bytes, then DEBUG, an empty file list and names.
        Bytes bytes = read_bytes(robot.state.names.robot_file_name);
        // The slices below reach 30 bytes into the file, so a shorter one has to stop the test
        // here. The sum is the header, "DEBUG" with its zero, and the two list ends.
        ASSERT_GE(bytes.size(), 22u + 6 + 1 + 1);
        EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.begin() + 30),
                  Bytes({'D', 'E', 'B', 'U', 'G', 0, 0, 0}));
        EXPECT_EQ(Bytes(bytes.begin() + 30, bytes.end()), c.block);
    }
}

// The lines block keeps a file index in one byte and 255 ends it: with -d, index 254 is
// the last one a robot file can carry.
TEST(RobotFile, DebugFileIndexLimit) {
    for (int files : {255, 256}) {
        for (int debug : {0, 1}) {
            SCOPED_TRACE("files " + std::to_string(files) + " debug " + std::to_string(debug));
            TempDir dir;
            Robot robot;
            set_minimal_robot(robot, dir);
            // The minimal robot has already added R.ZQ1 as index 0, so counting from 1 gives
            // `files` entries in all: 255 files end at index 254, 256 files at index 255.
            for (int i = 1; i < files; ++i) file_name_list_add(robot.preprocessed.files, "I.ZQ1");
            robot.state.options.debug_info = debug != 0;
            write_file(robot.state.names.robot_file_name, "earlier robot");
            RunResult run = capture_run([&] { robot.write(); });
            // Without the debug section no file index is written, so 256 files are refused only
            // with it.
            bool refused = debug && files == 256;
            EXPECT_EQ(run.status, refused ? 1 : -1);
            EXPECT_EQ(run.output, refused ? error_output(22, "Bad including file") : "");
            if (refused) {
                // The indexes are checked before anything is built or written, so the earlier file
                // must still hold its old text.
                EXPECT_EQ(read_file(robot.state.names.robot_file_name), "earlier robot");
            }
            EXPECT_EQ(folder_entries(dir.path()), std::vector<std::string>{"R.ZQ0"});
        }
    }
}

TEST(RobotFile, MissingFolderIsCantOpenFile) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    robot.state.names.robot_file_name = dir.file("absent/R.ZQ0");
    RunResult run = capture_run([&] { robot.write(); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, error_output(1, "Can't open file"));
    // The absent folder must not be created on the way.
    EXPECT_TRUE(folder_entries(dir.path()).empty());
}

TEST(RobotFile, TargetThatCannotBeReplacedIsCantOpenFile) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    // A folder under the robot file's name makes the final step fail, since a plain file cannot be
    // renamed over a directory. The file inside shows that the folder's contents survive.
    std::filesystem::create_directory(robot.state.names.robot_file_name);
    write_file(robot.state.names.robot_file_name + "/keep", "x");
    RunResult run = capture_run([&] { robot.write(); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, error_output(1, "Can't open file"));
    EXPECT_EQ(folder_entries(dir.path()), std::vector<std::string>{"R.ZQ0"});
    EXPECT_EQ(read_file(robot.state.names.robot_file_name + "/keep"), "x");
}

// A device that fills up after 10 bytes: the write fails part way, the earlier robot file
// stays as it was and the unfinished new one is removed. Run in a child process, whose
// file size limit plays the full disk.
TEST(RobotFile, FailedWriteLeavesEarlierFileUntouched) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    const std::string earlier = "an earlier robot file of some length";
    // This must be written before the size limit is set, which holds only in the child.
    write_file(robot.state.names.robot_file_name, earlier);
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    // Text still buffered at the fork would be copied into the child and come out a second time,
    // in the pipe.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fds[1], STDOUT_FILENO);
        close(pipe_fds[0]);
        // By default this signal ends the process when a file outgrows the limit. Ignored, it lets
        // the write return an error, which is the path under test.
        std::signal(SIGXFSZ, SIG_IGN);
        // Ten bytes are fewer than the 27 of the minimal robot, so the write cannot complete. The
        // limit concerns files, not the pipe, so the error message still gets through.
        rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        int status = 0;
        try {
            robot.write();
        } catch (const CompileStop& exit) {
            status = exit.status;
        }
        // _exit does not flush the stream, so the message has to be pushed into the pipe first.
        std::fflush(stdout);
        // Leaving by _exit runs no destructors, so the child's copy of TempDir does not touch the
        // folder that the parent still examines. The 99 tells a write that went through, or
        // another status, from the expected stop.
        _exit(status == 1 ? 1 : 99);
    }
    // The parent's copy of the writing end has to be closed, or the read loop would never see the
    // end of the output.
    close(pipe_fds[1]);
    std::string output;
    char buffer[256];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
    close(pipe_fds[0]);
    int status = 0;
    // The pipe is drained before this wait, so the child cannot hang on a full pipe while the
    // parent waits for it.
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output, error_output(1, "Can't open file"));
    EXPECT_EQ(read_file(robot.state.names.robot_file_name), earlier);
    EXPECT_EQ(folder_entries(dir.path()), std::vector<std::string>{"R.ZQ0"});
}

TEST(RobotFile, ReplacesAnEarlierFile) {
    TempDir dir;
    Robot robot;
    set_minimal_robot(robot, dir);
    write_file(robot.state.names.robot_file_name, std::string(100, 'x'));
    RunResult run = capture_run([&] { robot.write(); });
    ASSERT_EQ(run.status, -1) << run.output;
    // The earlier file was longer than the robot: 27 bytes instead of 100 show that nothing of its
    // tail remains.
    EXPECT_EQ(read_bytes(robot.state.names.robot_file_name).size(), 27u);
    EXPECT_EQ(folder_entries(dir.path()), std::vector<std::string>{"R.ZQ0"});
}

}  // namespace

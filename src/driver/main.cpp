// zq1c: compiles a ZQ1 robot program into a robot file, on disk.
#include "zq1c.h"

int main(int argc, char** argv) {
    zq1c::DiskEnvironment disk;
    return zq1c::run_command_line(argc, argv, disk);
}

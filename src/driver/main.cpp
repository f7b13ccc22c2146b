// zq1c: compiles a ZQ1 robot program into a robot file.
#include "driver/driver.h"

int main(int argc, char** argv) { return run_zq1c(argc, argv); }

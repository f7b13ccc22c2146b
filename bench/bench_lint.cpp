// Times the checks (zq1c::lint::check_program, the compile not counted) on the robots
// named on the command line and prints the median of ROUNDS runs for each, beside the
// goal of 10 ms. bench_lint.py writes the largest legal robot and its halves and quarters
// for the linearity. A benchmark, not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "lint/lint.h"

int main(int argc, char** argv) {
    constexpr int kRounds = 31;
    for (int k = 1; k < argc; ++k) {
        zq1c::DiskEnvironment disk;
        zq1c::Request request;
        request.source_name = argv[k];
        zq1c::lint::Outcome outcome = zq1c::lint::lint_source(request, disk, zq1c::lint::Options{true});
        if (outcome.compile.status != 0) {
            std::printf("%s: does not compile\n", argv[k]);
            return 1;
        }
        std::vector<double> times;
        std::size_t findings = 0;
        for (int round = 0; round < kRounds; ++round) {
            auto start = std::chrono::steady_clock::now();
            findings = zq1c::lint::check_program(outcome.compile, outcome.sources, zq1c::lint::Options{true}).size();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        std::printf("%-12s %6zu statements %6zu names %5zu findings  median %7.2f ms  (goal 10 ms)\n", argv[k],
                    outcome.compile.statements.size(), outcome.compile.names.size(), findings, times[kRounds / 2]);
    }
    return 0;
}

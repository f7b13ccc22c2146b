// How a run ends early: the error reporters throw ProcessExit, and main() returns its
// status. Nothing catches it on the way, so no phase can survive an error.
#pragma once

struct ProcessExit {
    int status;
};

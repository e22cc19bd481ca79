// Measures the real game on software GL beside a bare GL loop, the floor, and prints the figures as JSON.
#include "tools/bench/BenchMain.h"
#include "tools/rig/Memory.h"

int main(int argc, char** argv) {
    // The stand-in server's threads would otherwise each take an arena of their own, more of them the busier the
    // machine, and the memory measured would grow with them.
    ShareOneAllocatorArena();
    return BenchMain(argc, argv);
}

// Measures the real game on software GL beside a bare GL loop, the floor, and prints the figures as JSON.
#include "tools/bench/BenchMain.h"

int main(int argc, char** argv) {
    return BenchMain(argc, argv);
}

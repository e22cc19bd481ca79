#pragma once

/// The whole of purrel-bench: it reads the arguments, runs the floor, the start and the board, and prints the figures.
/// It lives in the library, so that it is compiled with the precompiled header and beside the rest.
int BenchMain(int argc, char** argv);

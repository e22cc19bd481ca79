#pragma once

/// Lets every thread allocate from one arena. A tool that runs the stand-in server in its own process calls it first:
/// the server's many threads would each get an arena of their own, which keeps much of what its thread freed, so
/// that the process's memory would grow with each thread that the calls happen to reach.
void ShareOneAllocatorArena();
/// Starts the program again with the same arguments, with the allocator's per-thread caches of freed blocks turned
/// off, unless they are off already. A tool that measures the memory of a long run calls it first: each of the
/// stand-in server's many threads keeps freed blocks of its own, up to a few hundred kilobytes, and fills that store
/// slowly as the calls happen to reach it, so that the process's memory would grow for an hour with nothing held.
void StartWithoutThreadCaches(char** argv);
/// The memory that the process holds now, in megabytes.
double ResidentMegabytes();
/// The most that the process has held since it started, in megabytes.
double PeakResidentMegabytes();

#pragma once

/// Lets every thread allocate from one arena. A tool that runs the stand-in server in its own process calls it first:
/// the server's many threads would each get an arena of their own, which keeps much of what its thread freed, so
/// that the process's memory would grow with each thread that the calls happen to reach.
void ShareOneAllocatorArena();
/// The memory that the process holds now, in megabytes.
double ResidentMegabytes();
/// The most that the process has held since it started, in megabytes.
double PeakResidentMegabytes();

#pragma once

/// The memory that the process holds now, in megabytes.
double ResidentMegabytes();
/// The most that the process has held since it started, in megabytes.
double PeakResidentMegabytes();

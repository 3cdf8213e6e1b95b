#pragma once
// What the process has used of the processor: a busy loop shows here.

// User and system time of the whole process so far, in seconds.
double processCpuSeconds();

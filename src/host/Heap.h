#pragma once

namespace fm {

/// How the program takes its memory from the system.
class Heap {
public:
    /// Called first thing in the driver's `main`. Its start builds a world out of tens of thousands of small pieces,
    /// and the fault that the system takes for each 4 KiB page that the heap touches for the first time was a sixth
    /// of it. So the first 64 MiB of the heap ask for large pages, which the system lends where it can, and blocks of
    /// up to 32 MiB come from the heap too instead of from a mapping of their own that is touched anew each time. The
    /// game in its window does without: there it would hold about 8 MiB more at its peak.
    static void PreferLargePages();
};

}  // namespace fm

// Counts the heap allocations a piece of code makes. The program replaces
// every form of the global operators new and delete (plain, array, nothrow,
// aligned and sized), so whatever form the code under test or the standard
// library uses is counted, and each block goes back the way it came: the
// allocator of a sanitizer build never sees a block freed by another kind.
#pragma once

namespace zorv::testing {

class AllocationCounter {
  public:
    // Counting starts at 0 with the counter and stops with stop().
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // The allocations made since the counter was made; counting ends.
    int stop();
};

} // namespace zorv::testing

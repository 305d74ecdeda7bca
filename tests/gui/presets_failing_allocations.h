// Makes large allocations of this test program fail on request, as they do when a 32-bit
// process runs out of address space, so that loading can be tried against it.
#ifndef TINTWELL_TEST_PRESETS_FAILING_ALLOCATIONS_H
#define TINTWELL_TEST_PRESETS_FAILING_ALLOCATIONS_H

#include <cstddef>

// While one exists, every `new` of at least `limit` bytes throws std::bad_alloc.
class FailingAllocations {
public:
    explicit FailingAllocations(size_t limit);
    ~FailingAllocations();
    int failed() const;  // allocations refused so far
};

#endif

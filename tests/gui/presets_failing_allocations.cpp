// The program-wide allocation functions of this test program, replaced so that a test can
// make large allocations fail. Everything else goes to malloc as before.
#include "tests/gui/presets_failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

size_t Limit = 0;  // 0: nothing fails
int Failed = 0;

void* Allocate(size_t size)
{
    if (Limit != 0 && size >= Limit) {
        Failed++;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

} // namespace

FailingAllocations::FailingAllocations(size_t limit)
{
    Limit = limit;
    Failed = 0;
}

FailingAllocations::~FailingAllocations()
{
    Limit = 0;
}

int FailingAllocations::failed() const
{
    return Failed;
}

void* operator new(size_t size)
{
    return Allocate(size);
}

void* operator new[](size_t size)
{
    return Allocate(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, size_t) noexcept
{
    std::free(block);
}

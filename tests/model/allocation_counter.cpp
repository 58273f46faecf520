/*
 * Counts heap allocations by replacing the global operators new and delete. Every operator new
 * goes through Allocate or AllocateAligned, which add one to gAllocations only while gCounting is
 * set. AllocationCounter sets gCounting on creation and clears it in stop() and the destructor.
 * The throwing forms turn a null block into std::bad_alloc through OrThrow, while the nothrow
 * forms hand null back. Every operator delete passes its block to std::free.
 */
#include "allocation_counter.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

bool gCounting = false;
int gAllocations = 0;

void* Allocate(std::size_t size) noexcept
{
    if (gCounting)
        ++gAllocations;
    // Requests for 0 bytes become 1 byte, so a zero-size new gets a real block instead of a null
    // that OrThrow would treat as failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept
{
    if (gCounting)
        ++gAllocations;
    // aligned_alloc takes a size that is a whole number of alignments.
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    // Rounds up to a whole number of alignments, e.g. size 20 with alignment 16 gives (20 + 15) /
    // 16 * 16 = 32; size 0 becomes 1 and rounds to 16.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    return std::aligned_alloc(align, rounded);
}

void* OrThrow(void* block)
{
    // A null block means the allocator failed; only the throwing operators pass through here.
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

} // namespace

namespace zorv::testing {

AllocationCounter::AllocationCounter()
{
    // The count is reset before counting starts, so it covers only allocations made after
    // construction.
    gAllocations = 0;
    gCounting = true;
}

AllocationCounter::~AllocationCounter()
{
    // Counting also ends here when stop() was never called.
    gCounting = false;
}

int AllocationCounter::stop()
{
    // Counting ends before the value is read; gAllocations keeps the count until the next counter
    // resets it.
    gCounting = false;
    return gAllocations;
}

} // namespace zorv::testing

// The replaced operators. malloc and aligned_alloc blocks both go back
// through free.
void* operator new(std::size_t size)
{
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size)
{
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* block) noexcept
{
    // std::free does nothing with a null pointer, so deleting null is harmless.
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(block);
}

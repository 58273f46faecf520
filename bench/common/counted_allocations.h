// The bytes a benchmark program has allocated through C++'s allocator so
// far (AllocatedBytes): what a layout, a writer or a reader allocates is
// work it does, and one that copies what it has done again and again
// allocates with the square of its length. The header puts the program's
// own operator new and delete in place of the library's: a program
// includes it in one file only.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace zorv::bench {

inline std::atomic<std::uint64_t> allocatedBytes{0};

inline std::uint64_t AllocatedBytes()
{
    return allocatedBytes.load(std::memory_order_relaxed);
}

} // namespace zorv::bench

// The non-throwing form too (std::stable_sort's buffer, say): every
// allocation that the replaced delete frees comes from malloc, as the
// sanitizers' build checks.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    zorv::bench::allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size)
{
    if (void* memory = ::operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

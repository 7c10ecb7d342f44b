#pragma once

// Include in one test program only: it replaces the program's malloc and realloc.
//
// In a normal build a request for gigabytes either succeeds untouched or fails quietly, and Qt's
// readers carry on; under the address sanitizer it stops the program. The trap stops a normal build
// the same way, so that a test shows a reader reserving what a damaged count claims in either build.

#if !defined(__SANITIZE_ADDRESS__)

#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

namespace LargeAllocationTrap {
// Far above anything the tests hold at once.
constexpr std::size_t Limit = std::size_t(256) * 1024 * 1024;

inline void check(std::size_t size)
{
    if (size <= Limit)
        return;
    std::fprintf(stderr, "LargeAllocationTrap: a request for %zu bytes\n", size);
    std::abort();
}
} // namespace LargeAllocationTrap

extern "C" void *malloc(std::size_t size) noexcept
{
    LargeAllocationTrap::check(size);
    return __libc_malloc(size);
}

extern "C" void *realloc(void *pointer, std::size_t size) noexcept
{
    LargeAllocationTrap::check(size);
    return __libc_realloc(pointer, size);
}

#endif

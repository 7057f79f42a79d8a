#pragma once
// Heap allocations made through operator new since the benchmark program started, counted
// by the replaced global operator new of the benchmark binary (AllocationCounter.cpp).

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

} // namespace bench

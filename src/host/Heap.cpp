#include "host/Heap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fm {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
/// The most that the C library lets come from the heap.
constexpr int kMostFromHeap = 32 << 20;
constexpr int kGrowth = 64 << 20;

}  // namespace

void Heap::PreferLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (mallopt(M_MMAP_THRESHOLD, kMostFromHeap) == 0 || mallopt(M_TOP_PAD, kGrowth) == 0) return;
    // A block larger than what is left at the top makes the heap grow by the block and the pad at once.
    void* const probe = std::malloc(2 * kLargePage);
    if (!probe) return;
    const auto start = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only if the block lay in the heap, just below its end.
    if (start >= end || end - start > kGrowth + 4 * kLargePage) return;
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = end & ~(kLargePage - 1);
    // Only advice: where the system lends no large pages, nothing changes.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace fm

// The server's reserve of memory: taken at the start, given back when an allocation
// fails, taken again when there is room.
#include "lsp/memory_reserve.h"

#include <cstddef>
#include <new>

namespace lsp {
namespace {

constexpr std::size_t kReserveBytes = 16u << 20;
char* reserve = nullptr;

// Called by operator new when it finds no memory: the reserve goes back to the heap and
// this allocation fails all the same, so that the request that asked for too much ends
// (answered with an error) while unwinding it has the reserve to work in.
void give_back_reserve() {
    delete[] reserve;
    reserve = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

}  // namespace

void hold_memory_reserve() {
    if (reserve) return;
    reserve = new (std::nothrow) char[kReserveBytes];
    if (reserve) std::set_new_handler(give_back_reserve);
}

}  // namespace lsp

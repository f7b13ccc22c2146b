// A reserve of memory that the server gives back the moment memory runs out, so that
// what is unwound then has room: freeing the JSON of a large answer takes memory of its
// own (its children are moved onto a list first), and a failure there would abort.
#pragma once

namespace lsp {

// Takes the reserve (when it is not held) and sets the handler that gives it back and
// then fails the allocation that ran out, as std::bad_alloc. Called at the start and
// after every message: a reserve spent is taken again once memory allows.
void hold_memory_reserve();

}  // namespace lsp

// Giving memory back to the system.
#pragma once

namespace toolkit {

// Returns the free memory the allocator keeps to the system. After a large text was read, converted and copied, the
// allocator keeps the memory its passing copies used for later allocations, tens of megabytes for a text of 8 MB;
// handing it back keeps the program's memory in proportion to the text it holds. Does nothing where the allocator
// cannot.
void releaseFreeMemory();

}  // namespace toolkit

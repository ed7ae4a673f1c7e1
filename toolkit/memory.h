// The allocator's handling of large blocks, and giving memory back to the system.
#pragma once

namespace toolkit {

// Has every block of a megabyte or more mapped on its own, from start-up on. The C library's allocator otherwise
// raises that limit as large blocks are freed, after which a text's large buffers come from its shared heap: a
// growing buffer is then copied at each doubling, into new pages (tens of milliseconds for a few megabytes, on the
// window's thread while the memo fills), and freed ones stay with the program. Mapped on their own, they grow in
// place and go back to the system when freed. Does nothing where the allocator has no such setting.
void mapLargeBlocksApart();

// Returns the free memory the allocator keeps to the system: what the passing copies of a large text left behind in
// its heap. Does nothing where the allocator cannot.
void releaseFreeMemory();

}  // namespace toolkit

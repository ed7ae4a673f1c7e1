// An instant-copy run as the record keeps it: one check of the characters the lamp flashed, one at a time.
#pragma once

#include <vector>

#include "record/record_store.h"
#include "trainer/instant_copy.h"

namespace record {

// The check for `answers`, in the order flashed: sent_text every character answered or missed, copied_text the keys
// typed (a missed character adds nothing), each character with its recognition time when answered, right or wrong.
// A wrong key and a miss are one edit each. The time, the lesson and the speed are the caller's to fill in.
CheckEntry entryFromInstantCopy(const std::vector<trainer::InstantAnswer>& answers);

}  // namespace record

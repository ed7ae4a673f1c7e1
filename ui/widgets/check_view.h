// How a copy check is shown, in the copy check window and wherever else a copy is checked: the aligned texts, sent
// over typed with each character styled by its mark, the accuracy, the counts and the most frequent mistakes.
#pragma once

#include <QString>
#include <vector>

#include "trainer/copy_check.h"

namespace ui {

// The alignment as rows of at most 60 columns, sent over typed, in a <pre> block.
QString alignmentHtml(const std::vector<trainer::AlignedPair>& pairs);
// What the styles of alignmentHtml() mean.
QString alignmentLegendHtml();
// "Accuracy 96.2 %", or why there is none.
QString accuracyText(const trainer::CopyCheck& check);
// "1 error in 26 characters sent, word breaks included", with what was not yet copied or left unchecked.
QString countsText(const trainer::CopyCheck& check);
// "Most often: e -> i once, missed t 2 times.", or "No mistakes."
QString mistakesText(const std::vector<trainer::Mistake>& mistakes);

}  // namespace ui

// An instant-copy run kept in the record: one check whose recognition times reach character_stats' medians.
#include "record/instant_copy_entry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using trainer::InstantAnswer;

TEST(InstantCopyEntry, ARunIsOneCheckWhoseTimesGiveTheMedians) {
    const std::vector<InstantAnswer> run = {
        {U'k', U'k', 300}, {U'm', U'k', 500},                   // m read as k
        {U'k', U'k', 700}, {U'm', std::nullopt, std::nullopt},  // m missed
        {U'k', U'k', 100},
    };
    record::CheckEntry entry = record::entryFromInstantCopy(run);
    EXPECT_EQ(entry.sentText, U"kmkmk");
    EXPECT_EQ(entry.copiedText, U"kkkk");
    EXPECT_EQ(entry.charactersSent, 5u);
    EXPECT_EQ(entry.editDistance, 2u);
    EXPECT_DOUBLE_EQ(entry.accuracy, 0.6);
    entry.startedAt = "2024-05-01T12:00:00Z";
    entry.rhythm = "own";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    record::RecordStore store(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    store.add(entry);
    EXPECT_EQ(store.checks(), std::vector<record::CheckEntry>{entry});
    // k: three right in 300, 700 and 100 ms; m: once wrong in 500 ms, once missed (untimed)
    EXPECT_EQ(store.characterStats(), (std::vector<record::CharacterStats>{{U'k', 3, 3, 300.0}, {U'm', 2, 0, 500.0}}));
}

}  // namespace

// How a keyed word is read: the procedure's signals, requests to repeat, and the transcript's form of a signal.
#include "exchange/procedure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using exchange::RepeatRequest;
using exchange::RequestReading;
using exchange::WordKind;
using Part = RepeatRequest::Part;
using Status = RequestReading::Status;

TEST(Procedure, KeyedWordsAreReadAsTheProcedureSignals) {
    const struct {
        std::u32string word;
        WordKind kind;
    } cases[] = {
        {U"aa", WordKind::Call},      {U"aaaa", WordKind::Call},    {U"\u00e4", WordKind::Call},
        {U"\u00e4a", WordKind::Call}, {U"a", WordKind::Other},      {U"ab", WordKind::Other},
        {U"t", WordKind::Received},   {U"tt", WordKind::Answer},    {U"tttt", WordKind::Answer},
        {U"tte", WordKind::Other},    {U"+", WordKind::Ending},     {U"ar", WordKind::Ending},
        {U"r", WordKind::Other},      {U"eeeeee", WordKind::Erase}, {U"eeeeeeeeee", WordKind::Erase},
        {U"eeeee", WordKind::Other},  {U"de", WordKind::Other},     {U"", WordKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toolkit::bytesFromCodes(c.word));
        EXPECT_EQ(exchange::kindOfWord(c.word), c.kind);
    }
}

// Incomplete means a further word could still finish the request, as with "rpt bn what". "rpt"
// alone is already a request for the last part, but UnlessMore because an indicator may follow.
// "aa" is a Call to kindOfWord and an indicator here, so its meaning depends on the words around
// it.
TEST(Procedure, RequestsToRepeatNameTheirPartAndWords) {
    const struct {
        const char* name;
        std::vector<toolkit::CodeText> words;
        Status status;
        RepeatRequest request;
    } cases[] = {
        {"RPT alone", {U"rpt"}, Status::UnlessMore, {Part::Last, U"", U""}},
        {"RPT WA", {U"rpt", U"wa", U"pilot"}, Status::Complete, {Part::WordAfter, U"pilot", U""}},
        {"WA without RPT", {U"wa", U"pilot"}, Status::Complete, {Part::WordAfter, U"pilot", U""}},
        {"WB", {U"rpt", U"wb", U"eta"}, Status::Complete, {Part::WordBefore, U"eta", U""}},
        {"AA", {U"rpt", U"aa", U"is"}, Status::Complete, {Part::AllAfter, U"is", U""}},
        {"AB", {U"ab", U"is"}, Status::Complete, {Part::AllBefore, U"is", U""}},
        {"BN", {U"rpt", U"bn", U"what", U"eta"}, Status::Complete, {Part::Between, U"what", U"eta"}},
        {"BN with one word", {U"rpt", U"bn", U"what"}, Status::Incomplete, {}},
        {"indicator alone", {U"rpt", U"wa"}, Status::Incomplete, {}},
        {"too many words", {U"wa", U"is", U"your"}, Status::NotRequest, {}},
        {"not an indicator", {U"rpt", U"xy"}, Status::NotRequest, {}},
        {"a plain word", {U"pilot"}, Status::NotRequest, {}},
        {"nothing", {}, Status::NotRequest, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RequestReading reading = exchange::readRequest(c.words);
        EXPECT_EQ(reading.status, c.status);
        // With the other two statuses the request's contents are left open; the empty ones in the
        // table are not compared.
        if (c.status == Status::Complete || c.status == Status::UnlessMore) {
            EXPECT_EQ(reading.request, c.request);
        }
    }
}

TEST(Procedure, TheTranscriptShowsCapitalsTheEndingAsARAndUnreadableCharactersAsStars) {
    EXPECT_EQ(exchange::shownText(U"de pilot"), U"DE PILOT");
    EXPECT_EQ(exchange::shownText(U"+"), U"AR");
    EXPECT_EQ(exchange::shownText(U"ab+ +"), U"AB+ AR");
    EXPECT_EQ(exchange::shownText(U"p\uFFFDlot \u00f8st 12"), U"P*LOT \u00d8ST 12");
}

}  // namespace

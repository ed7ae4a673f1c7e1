/*
 * Pins the wire format of classroom messages and the drawing of room codes. Messages go through
 * writeMessage and readMessage in both directions: values must survive the round trip, while
 * hand-written bytes must be read or refused with the right ReadError. The size bound is checked
 * from both sides, exactly at kMaxMessageBytes and beyond it. The room code test feeds
 * makeRoomCode a fixed list of draws, so its result is exact.
 */
#include "classroom/protocol.h"

#include <gtest/gtest.h>

#include "classroom/room_code.h"

namespace classroom {
namespace {

TEST(ClassroomProtocol, WritesAndReadsBackEveryKindOfValue) {
    Message message;
    message.type = "copy";
    // The text holds characters that JSON requires to be escaped, and the number is -(2^53 + 1),
    // which a double cannot hold, so a reader that went through floating point would change its
    // last digit.
    message.set("text", "sos \"quoted\" \\ \n\x01 äß€").set("t", std::int64_t{-9007199254740993}).set("on", true);
    const std::string bytes = writeMessage(message);
    // The version and type come first, ahead of the fields set by the caller; this prefix is 21
    // bytes long.
    EXPECT_EQ(bytes.substr(0, 21), R"({"v":1,"type":"copy",)");
    const ReadResult read = readMessage(bytes);
    ASSERT_TRUE(read.message) << bytes;
    EXPECT_EQ(read.message->type, "copy");
    EXPECT_EQ(read.message->text("text"), "sos \"quoted\" \\ \n\x01 äß€");
    EXPECT_EQ(read.message->number("t"), -9007199254740993);
    EXPECT_EQ(read.message->truth("on"), true);
    EXPECT_FALSE(read.message->number("on"));  // of another kind
    EXPECT_FALSE(read.message->text("v"));     // the version is the protocol's, not a field
}

TEST(ClassroomProtocol, ReadsEscapesAndSpaces) {
    const ReadResult read = readMessage(" { \"v\" : 1 , \"type\":\"x\", \"s\":\"\\u00e4\\ud83d\\ude00\\/\" } ");
    ASSERT_TRUE(read.message);
    EXPECT_EQ(read.message->text("s"), "ä😀/");
}

TEST(ClassroomProtocol, RefusesWhatIsNotAFlatObjectOfTheProtocol) {
    const struct {
        const char* name;
        std::string bytes;
        ReadError error;
    } rows[] = {
        {"empty", "", ReadError::Malformed},
        {"not an object", "[1,2]", ReadError::Malformed},
        {"no version", R"({"type":"ping"})", ReadError::Malformed},
        {"no type", R"({"v":1})", ReadError::Malformed},
        {"type not a string", R"({"v":1,"type":3})", ReadError::Malformed},
        {"empty type", R"({"v":1,"type":""})", ReadError::Malformed},
        {"nested object", R"({"v":1,"type":"x","a":{"b":1}})", ReadError::Malformed},
        {"array value", R"({"v":1,"type":"x","a":[1]})", ReadError::Malformed},
        {"fraction", R"({"v":1,"type":"x","a":1.5})", ReadError::Malformed},
        {"leading zero", R"({"v":1,"type":"x","a":01})", ReadError::Malformed},
        {"number out of range", R"({"v":1,"type":"x","a":99999999999999999999})", ReadError::Malformed},
        {"name twice", R"({"v":1,"type":"x","a":1,"a":2})", ReadError::Malformed},
        {"trailing comma", R"({"v":1,"type":"x",})", ReadError::Malformed},
        {"text after the object", R"({"v":1,"type":"x"}x)", ReadError::Malformed},
        {"cut off", R"({"v":1,"type":"x)", ReadError::Malformed},
        {"control character in a string", "{\"v\":1,\"type\":\"a\nb\"}", ReadError::Malformed},
        {"bad escape", R"({"v":1,"type":"\q"})", ReadError::Malformed},
        {"lone surrogate", R"({"v":1,"type":"x","s":"\ud800"})", ReadError::Malformed},
        {"invalid UTF-8", "{\"v\":1,\"type\":\"\xC0\xAF\"}", ReadError::Malformed},
        {"null", R"({"v":1,"type":"x","a":null})", ReadError::Malformed},
        {"another version", R"({"v":2,"type":"ping"})", ReadError::WrongVersion},
        {"oversized", R"({"v":1,"type":"copy","text":")" + std::string(kMaxMessageBytes, 'e') + "\"}",
         ReadError::Oversized},
    };
    // A missing version counts as Malformed, and only a version that is present but different
    // gives WrongVersion. The oversized row is otherwise well formed, so its length alone decides
    // the error.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ReadResult read = readMessage(row.bytes);
        EXPECT_FALSE(read.message);
        EXPECT_EQ(read.error, row.error);
    }
}

TEST(ClassroomProtocol, AMessageOfTheBoundIsRead) {
    Message message;
    message.type = "copy";
    message.set("text", "");
    // With an empty text this is the size of everything around it. Each 'e' needs no escape and
    // adds one byte, so the filled message lands exactly on the bound.
    const std::size_t frame = writeMessage(message).size();
    message.set("text", std::string(kMaxMessageBytes - frame, 'e'));
    ASSERT_EQ(writeMessage(message).size(), kMaxMessageBytes);
    EXPECT_TRUE(readMessage(writeMessage(message)).message);
}

TEST(ClassroomRoomCode, DrawsEveryCharacterEvenlyFromTheAlphabet) {
    // Draws in the last partial multiple of the alphabet are drawn again.
    std::vector<std::uint32_t> draws = {UINT32_MAX, 0, 1, 30, 31, 62, 9, 10, 11, 12, 13};
    std::size_t at = 0;
    // The expected code shows 31 characters in use: 0, 31 and 62 all give '2', and 30 gives 'Z'.
    // As 2^32 leaves a remainder of 4 when divided by 31, UINT32_MAX falls in the partial multiple
    // and is skipped, so ten characters use all eleven draws. One draw more would make at() throw.
    const std::string code = makeRoomCode([&] { return draws.at(at++); });
    EXPECT_EQ(code, "23Z22BCDEF");
    EXPECT_EQ(code.size(), static_cast<std::size_t>(kRoomCodeLength));
    EXPECT_GE(kRoomCodeLength, 8);
}

}  // namespace
}  // namespace classroom

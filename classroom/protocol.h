// The classroom's messages on the wire (docs/classroom.md): each one a small flat JSON object with the protocol's
// version ("v"), its type ("type") and fields whose values are strings, whole numbers or true and false. Nothing
// nests, so a message is read in one pass with no recursion, and anything else is malformed.
//
// A message longer than kMaxMessageBytes is oversized and is not read at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace classroom {

inline constexpr std::int64_t kProtocolVersion = 1;
inline constexpr std::size_t kMaxMessageBytes = 4096;

// A field's value: a string (UTF-8), a whole number or a truth value.
using Value = std::variant<std::string, std::int64_t, bool>;

struct Message {
    std::string type;
    std::map<std::string, Value, std::less<>> fields;  // "v" and "type" not among them

    Message& set(std::string name, Value value);
    std::optional<std::string_view> text(std::string_view name) const;
    std::optional<std::int64_t> number(std::string_view name) const;
    std::optional<bool> truth(std::string_view name) const;
};

enum class ReadError { Oversized, Malformed, WrongVersion };

struct ReadResult {
    std::optional<Message> message;
    std::optional<ReadError> error;  // set when message is not
};

// The message in `bytes`: oversized when longer than kMaxMessageBytes, malformed unless a flat JSON object of valid
// UTF-8 with a string "type", a number "v" and each name once, of the wrong version unless "v" is kProtocolVersion.
ReadResult readMessage(std::string_view bytes);

// `message` as its JSON, "v" and "type" first.
std::string writeMessage(const Message& message);

}  // namespace classroom

/*
 * Gathers the texts an exchange can send, from a fixed list or from a file. readMessageFile loads
 * the whole file within a size bound and passes the bytes to messagesFromBytes, which normalises
 * each line and sorts it with usable. That check cuts the line with wordsOf and judges each word
 * by kindOfWord.
 */
#include "exchange/messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/programmes.h"
#include "exchange/procedure.h"
#include "toolkit/errors.h"
#include "toolkit/translation.h"
#include "trainer/copy_check.h"
#include "transceiver/input_file.h"

namespace exchange {

namespace {

// Expects normalised text, since kindOfWord compares with lowercase words. A word that would end
// or erase is refused anywhere in the line: "keep ar" fails, while "eeeee", one short of an erase,
// passes.
bool usable(const toolkit::CodeText& message) {
    if (message.empty() || message.size() > kMaxMessageCharacters) return false;
    const bool sendable = std::all_of(message.begin(), message.end(), [](toolkit::Code c) {
        return engine::kindOf(c) == engine::CodeKind::WordSpace || engine::kindOf(c) == engine::CodeKind::Letter;
    });
    if (!sendable) return false;
    const auto words = wordsOf(message);
    return std::none_of(words.begin(), words.end(), [](const toolkit::CodeText& word) {
        const WordKind kind = kindOfWord(word);
        return kind == WordKind::Ending || kind == WordKind::Erase;
    });
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The reason is already a string when this throws, so closing the descriptor during unwinding
// cannot change the errno text in it.
[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
    throw toolkit::Error(
        toolkit::filled(toolkit::translated("exchange", "Cannot read the messages in \"%1\". %2"), {path, reason}));
}

}  // namespace

// These texts bypass usable, so one added here has to meet its conditions by itself.
const std::vector<toolkit::CodeText>& builtInMessages() {
    static const std::vector<toolkit::CodeText> messages = {
        U"require pilot",
        U"what is your eta",
        U"my eta 1400 local time",
        U"i am altering course to starboard",
        U"position 5012n 00130w",
        U"wind nw force 6 sea rough",
        U"fog ahead visibility 2 cables",
        U"request medical advice",
        U"have you any mail for me",
        U"anchored off breakwater awaiting berth",
        U"bound for rotterdam",
        U"barometer falling rapidly",
        U"swell from west 3 metres",
        U"keep clear i am manoeuvring",
    };
    return messages;
}

MessageList messagesFromBytes(std::string_view bytes) {
    MessageList list;
    for (const toolkit::CodeText& line : transceiver::linesFromBytes(bytes)) {
        toolkit::CodeText message = trainer::normalise(line);
        if (message.empty()) continue;
        if (usable(message)) {
            list.messages.push_back(std::move(message));
        } else {
            ++list.skipped;
        }
    }
    return list;
}

MessageList readMessageFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait before fstat could refuse
    // it.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) refuse(path, std::strerror(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) refuse(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) refuse(path, toolkit::translated("exchange", "It is not a regular file"));
    // One byte beyond the limit tells a full file from an oversized one: 65536 bytes pass, 65537
    // fill the buffer and are refused.
    std::string bytes(kMaxMessageFileBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) refuse(path, std::strerror(errno));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kMaxMessageFileBytes) {
        refuse(path, toolkit::filled(toolkit::translated("exchange", "It is larger than %1 KB"),
                                     {std::to_string(kMaxMessageFileBytes / 1024)}));
    }
    // Drops the unfilled zeros, which would otherwise be parsed as text.
    bytes.resize(filled);
    return messagesFromBytes(bytes);
}

std::vector<toolkit::CodeText> wordsOf(std::u32string_view message) {
    std::vector<toolkit::CodeText> words;
    std::size_t start = 0;
    while (start < message.size()) {
        // With no space left, find gives npos, clamped to the end; the second of two adjacent
        // spaces gives an empty span and is passed over.
        const std::size_t end = std::min(message.find(' ', start), message.size());
        if (end > start) words.emplace_back(message.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace exchange

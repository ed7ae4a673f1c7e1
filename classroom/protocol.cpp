/*
 * Turns messages into bytes and back, each one flat JSON object whose values are strings, 64-bit
 * integers or booleans. Reading checks the size, parses the whole object, then checks the version
 * and type and lifts both out of the fields; writing puts them back in front. The parser moves a
 * single position forward through the bytes, and a failure at any depth ends the whole reading, so
 * no partly read message comes out.
 */
#include "classroom/protocol.h"

#include <charconv>

#include "toolkit/utf8.h"

namespace classroom {

// A name set twice keeps the later value. Returning the message lets calls be chained.
Message& Message::set(std::string name, Value value) {
    fields.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

// A missing field and one of another kind both give nullopt. The view points into the message's
// own string, so it must not outlive that field or a change to it.
std::optional<std::string_view> Message::text(std::string_view name) const {
    const auto found = fields.find(name);
    if (found == fields.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
    return std::get<std::string>(found->second);
}

std::optional<std::int64_t> Message::number(std::string_view name) const {
    const auto found = fields.find(name);
    if (found == fields.end() || !std::holds_alternative<std::int64_t>(found->second)) return std::nullopt;
    return std::get<std::int64_t>(found->second);
}

std::optional<bool> Message::truth(std::string_view name) const {
    const auto found = fields.find(name);
    if (found == fields.end() || !std::holds_alternative<bool>(found->second)) return std::nullopt;
    return std::get<bool>(found->second);
}

namespace {

// Reads one flat object, left to right; every failure is a plain nullopt (the message is malformed).
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<std::map<std::string, Value, std::less<>>> object() {
        std::map<std::string, Value, std::less<>> fields;
        skipSpace();
        if (!take('{')) return std::nullopt;
        skipSpace();
        if (take('}')) return finished(std::move(fields));
        for (;;) {
            skipSpace();
            std::optional<std::string> name = string();
            skipSpace();
            if (!name || !take(':')) return std::nullopt;
            skipSpace();
            std::optional<Value> value = this->value();
            // emplace refuses a name already present, so an object with a duplicate name is
            // malformed rather than settled by first or last.
            if (!value || !fields.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
            skipSpace();
            if (take('}')) return finished(std::move(fields));
            // After a comma the loop demands another name, so {"a":1,} fails at the closing brace.
            if (!take(',')) return std::nullopt;
        }
    }

private:
    std::optional<std::map<std::string, Value, std::less<>>> finished(std::map<std::string, Value, std::less<>> f) {
        skipSpace();
        // Bytes left after the closing brace, other than white space, make the message malformed.
        if (m_at != m_bytes.size()) return std::nullopt;
        return f;
    }

    bool take(char c) {
        if (m_at < m_bytes.size() && m_bytes[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool takeWord(std::string_view word) {
        if (m_bytes.substr(m_at, word.size()) != word) return false;
        m_at += word.size();
        return true;
    }

    void skipSpace() {
        while (m_at < m_bytes.size() &&
               (m_bytes[m_at] == ' ' || m_bytes[m_at] == '\t' || m_bytes[m_at] == '\n' || m_bytes[m_at] == '\r'))
            ++m_at;
    }

    std::optional<Value> value() {
        if (m_at >= m_bytes.size()) return std::nullopt;
        const char c = m_bytes[m_at];
        if (c == '"') {
            std::optional<std::string> s = string();
            if (!s) return std::nullopt;
            return Value(std::move(*s));
        }
        // What follows the word is not looked at here: in truex the x is refused by object(),
        // which wants a comma or a closing brace next.
        if (takeWord("true")) return Value(true);
        if (takeWord("false")) return Value(false);
        return number();
    }

    // Takes whole numbers only. For 1.5 it reads 1 and stops at the point, which object() then
    // refuses; null, arrays and nested objects end here too, having no digits.
    std::optional<Value> number() {
        const std::size_t start = m_at;
        // The sign is optional, so the result is not needed; start stays before it and from_chars
        // reads it with the digits.
        take('-');
        const std::size_t digits = m_at;
        while (m_at < m_bytes.size() && m_bytes[m_at] >= '0' && m_bytes[m_at] <= '9') ++m_at;
        // At least one digit is required, and a leading zero must stand alone: 0 and -0 pass, 07
        // does not.
        if (m_at == digits || (m_bytes[digits] == '0' && m_at - digits > 1)) return std::nullopt;
        std::int64_t result = 0;
        const auto [end, error] = std::from_chars(m_bytes.data() + start, m_bytes.data() + m_at, result);
        if (error != std::errc() || end != m_bytes.data() + m_at) return std::nullopt;  // out of range
        return Value(result);
    }

    std::optional<unsigned> hex4() {
        if (m_bytes.size() - m_at < 4) return std::nullopt;
        unsigned result = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_bytes[m_at++];
            result <<= 4;
            if (c >= '0' && c <= '9')
                result |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                result |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                result |= static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return result;
    }

    // Reads what follows a backslash that string() has already passed, and gives one code point,
    // joining a surrogate pair when there is one.
    std::optional<char32_t> escape() {
        if (m_at >= m_bytes.size()) return std::nullopt;
        switch (m_bytes[m_at++]) {
            case '"':
                return U'"';
            case '\\':
                return U'\\';
            case '/':
                return U'/';
            case 'b':
                return U'\b';
            case 'f':
                return U'\f';
            case 'n':
                return U'\n';
            case 'r':
                return U'\r';
            case 't':
                return U'\t';
            case 'u':
                break;
            default:
                return std::nullopt;
        }
        const std::optional<unsigned> high = hex4();
        if (!high) return std::nullopt;
        if (*high >= 0xDC00 && *high <= 0xDFFF) return std::nullopt;
        if (*high < 0xD800 || *high > 0xDBFF) return static_cast<char32_t>(*high);
        if (!takeWord("\\u")) return std::nullopt;
        const std::optional<unsigned> low = hex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
        return static_cast<char32_t>(0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00));
    }

    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string result;
        for (;;) {
            if (m_at >= m_bytes.size()) return std::nullopt;
            const char c = m_bytes[m_at];
            if (c == '"') {
                ++m_at;
                return result;
            }
            // Control characters must come escaped. The cast matters where char is signed: bytes
            // from 0x80 up would be negative and be refused here as well.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c == '\\') {
                ++m_at;
                const std::optional<char32_t> unicode = escape();
                if (!unicode) return std::nullopt;
                result += toolkit::utf8FromUnicode(std::u32string(1, *unicode));
                continue;
            }
            // Other text is copied a whole UTF-8 sequence at a time, so a broken sequence makes
            // the message malformed and a quote is looked for only at the start of a character.
            const toolkit::Utf8Sequence sequence = toolkit::utf8SequenceAt(m_bytes, m_at);
            if (sequence.kind != toolkit::Utf8Sequence::WellFormed) return std::nullopt;
            result.append(m_bytes.substr(m_at, sequence.length));
            m_at += sequence.length;
        }
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

void writeString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

ReadResult readMessage(std::string_view bytes) {
    // Tested before any parsing, so an oversized message costs no more than this comparison. One
    // of exactly kMaxMessageBytes is still read.
    if (bytes.size() > kMaxMessageBytes) return {std::nullopt, ReadError::Oversized};
    std::optional<std::map<std::string, Value, std::less<>>> fields = Reader(bytes).object();
    if (!fields) return {std::nullopt, ReadError::Malformed};
    const auto version = fields->find("v");
    const auto type = fields->find("type");
    if (version == fields->end() || !std::holds_alternative<std::int64_t>(version->second) || type == fields->end() ||
        !std::holds_alternative<std::string>(type->second) || std::get<std::string>(type->second).empty())
        return {std::nullopt, ReadError::Malformed};
    // Compared after the shape checks, so WrongVersion means a well-formed object with an integer
    // v and a non-empty type; anything less is Malformed.
    if (std::get<std::int64_t>(version->second) != kProtocolVersion) return {std::nullopt, ReadError::WrongVersion};
    Message message;
    message.type = std::get<std::string>(type->second);
    // The type is already copied and the version known, so both leave the map and the fields hold
    // only the message's own values.
    fields->erase(version);
    fields->erase("type");
    message.fields = std::move(*fields);
    return {std::move(message), std::nullopt};
}

std::string writeMessage(const Message& message) {
    std::string out = "{\"v\":" + std::to_string(kProtocolVersion) + ",\"type\":";
    writeString(out, message.type);
    for (const auto& [name, value] : message.fields) {
        out += ',';
        writeString(out, name);
        out += ':';
        if (const auto* text = std::get_if<std::string>(&value))
            writeString(out, *text);
        else if (const auto* number = std::get_if<std::int64_t>(&value))
            out += std::to_string(*number);
        else
            out += std::get<bool>(value) ? "true" : "false";
    }
    out += '}';
    return out;
}

}  // namespace classroom

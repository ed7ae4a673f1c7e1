#include "transceiver/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "toolkit/errors.h"

namespace transceiver {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Sequence {
    enum Kind {
        WellFormed,
        CutOff,  // the bytes end before the sequence does, and every byte there fits it
        Malformed,
    };
    Kind kind;
    char32_t unicode = 0;
    std::size_t length = 0;
};

// The UTF-8 sequence starting at `at`. Well-formed means no overlong forms, no surrogates, nothing above U+10FFFF.
Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {Utf8Sequence::WellFormed, lead, 1};
    std::size_t length = 0;
    char32_t unicode = 0;
    unsigned char low = 0x80;  // the range allowed for the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        unicode = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        unicode = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        unicode = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {Utf8Sequence::Malformed};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i == bytes.size()) return {Utf8Sequence::CutOff};
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {Utf8Sequence::Malformed};
        unicode = (unicode << 6) | (next & 0x3F);
    }
    return {Utf8Sequence::WellFormed, unicode, length};
}

struct Utf8Reading {
    toolkit::CodeText codes;
    bool wellFormed = true;
    bool multiByte = false;
};

// Decodes `bytes` as UTF-8, each byte that starts no well-formed sequence becoming U+FFFD. A sequence cut off by the
// end of the bytes is left out: the rest of it has not been written yet.
Utf8Reading readUtf8(std::string_view bytes) {
    Utf8Reading reading;
    reading.codes.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(bytes, at);
        if (sequence.kind == Utf8Sequence::CutOff) break;
        if (sequence.kind == Utf8Sequence::WellFormed) {
            reading.codes.push_back(toolkit::codeFromUnicode(sequence.unicode));
            reading.multiByte = reading.multiByte || sequence.length > 1;
            at += sequence.length;
        } else {
            reading.codes.push_back(kReplacementCharacter);
            reading.wellFormed = false;
            ++at;
        }
    }
    return reading;
}

// The encoding of a file read for the first time, or rewritten.
FileEncoding encodingOf(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) return FileEncoding::Utf8;
    const Utf8Reading utf8 = readUtf8(bytes);
    if (!utf8.wellFormed) return FileEncoding::Windows1252;
    return utf8.multiByte ? FileEncoding::Utf8 : FileEncoding::Undecided;
}

toolkit::CodeText decode(std::string_view bytes, FileEncoding encoding) {
    if (encoding == FileEncoding::Windows1252) return toolkit::codesFromBytes(bytes);
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return readUtf8(bytes).codes;  // plain ASCII so far reads the same in both encodings
}

std::string_view textOf(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

Lines splitLines(const toolkit::CodeText& text) {
    Lines lines;
    toolkit::CodeText line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const toolkit::Code c = text[i];
        if (c == toolkit::kCarriageReturn || c == toolkit::kLineFeed) {
            lines.push_back(std::move(line));
            line.clear();
            if (c == toolkit::kCarriageReturn && i + 1 < text.size() && text[i + 1] == toolkit::kLineFeed) ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

[[noreturn]] void throwCannotOpen(const std::string& path, int error) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    std::string reason = std::strerror(error);
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    throw toolkit::Error("Cannot open file \"" + (failed ? path : absolute.string()) + "\". " + reason);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { ::close(m_fd); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

toolkit::CodeText decodeFileText(std::string_view bytes) {
    bytes = textOf(bytes);
    return decode(bytes, encodingOf(bytes));
}

Lines linesFromBytes(std::string_view bytes) { return splitLines(decodeFileText(bytes)); }

toolkit::CodeText memoTextFromLines(const Lines& lines) {
    toolkit::CodeText text;
    for (const auto& line : lines) {
        text += line;
        text += toolkit::kCarriageReturn;
        text += toolkit::kLineFeed;
    }
    return text;
}

std::string readInputFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; the type check below then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throwCannotOpen(path, errno);
    const FileDescriptor file(fd);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throwCannotOpen(path, errno);
    if (S_ISDIR(status.st_mode)) throwCannotOpen(path, EISDIR);
    if (!S_ISREG(status.st_mode)) throwCannotOpen(path, ENOTSUP);

    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throwCannotOpen(path, errno);
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

Lines InputFileReader::read(const std::string& path) {
    std::string bytes(textOf(readInputFile(path)));
    // The one place that tells a file that only grew from a rewritten one (or another file): the first keeps the
    // encoding it was read in, the others are judged afresh. Plain ASCII so far is judged again as it grows.
    const bool grew = path == m_path && bytes.starts_with(m_bytes);
    if (!grew || m_encoding == FileEncoding::Undecided) m_encoding = encodingOf(bytes);
    m_path = path;
    m_bytes = std::move(bytes);
    return splitLines(decode(m_bytes, m_encoding));
}

}  // namespace transceiver

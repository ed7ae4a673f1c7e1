#include "transceiver/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "toolkit/errors.h"
#include "toolkit/translation.h"
#include "toolkit/utf8.h"

namespace transceiver {

namespace {

using toolkit::Utf8Sequence;
using toolkit::kReplacementCharacter;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
struct Utf8Scan {
    bool wellFormed = true;
    bool multiByte = false;
    std::size_t length = 0;  // the bytes decoded: all but a cut-off sequence at the end
};

// Decodes `bytes` as UTF-8, handing each character to `take`, each byte that starts no well-formed sequence as
// U+FFFD. A sequence cut off by the end of the bytes is left out: the rest of it has not been written yet.
template <typename Take>
Utf8Scan scanUtf8(std::string_view bytes, Take&& take) {
    Utf8Scan scan;
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = toolkit::utf8SequenceAt(bytes, at);
        if (sequence.kind == Utf8Sequence::CutOff) break;
        if (sequence.kind == Utf8Sequence::WellFormed) {
            take(toolkit::codeFromUnicode(sequence.unicode));
            scan.multiByte = scan.multiByte || sequence.length > 1;
            at += sequence.length;
        } else {
            take(kReplacementCharacter);
            scan.wellFormed = false;
            ++at;
        }
        scan.length = at;
    }
    return scan;
}

toolkit::CodeText readUtf8(std::string_view bytes) {
    toolkit::CodeText codes;
    codes.reserve(bytes.size());
    scanUtf8(bytes, [&](toolkit::Code c) { codes.push_back(c); });
    return codes;
}

// The encoding of a file read for the first time, or rewritten.
FileEncoding encodingOf(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) return FileEncoding::Utf8;
    const Utf8Scan utf8 = scanUtf8(bytes, [](toolkit::Code) {});
    if (!utf8.wellFormed) return FileEncoding::Windows1252;
    return utf8.multiByte ? FileEncoding::Utf8 : FileEncoding::Undecided;
}

// The codes `bytes` give in `encoding`, line breaks made CR LF, as near as counting bytes tells: a CR LF pair counts
// four, and a stray UTF-8 continuation byte none. Room for them is kept at once.
std::size_t codesNear(std::string_view bytes, FileEncoding encoding) {
    std::size_t count = 0;
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        count += (encoding == FileEncoding::Windows1252 || (byte & 0xC0) != 0x80) ? 1 : 0;
        count += (byte == '\r' || byte == '\n') ? 1 : 0;
    }
    return count;
}

toolkit::CodeText decode(std::string_view bytes, FileEncoding encoding) {
    if (encoding == FileEncoding::Windows1252) return toolkit::codesFromBytes(bytes);
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return readUtf8(bytes);  // plain ASCII so far reads the same in both encodings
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

std::string absolutePath(const std::string& path) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    return failed ? path : absolute.string();
}

[[noreturn]] void throwCannotOpen(const std::string& path, int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    throw toolkit::Error(toolkit::filled(toolkit::translated("transceiver", "Cannot open file \"%1\". %2"),
                                         {absolutePath(path), reason}));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

constexpr std::size_t kCheckedBytes = 64;

struct OpenFile {
    FileDescriptor descriptor;
    struct stat status {};
};

// Opens the file at `path` for reading; only a regular file is accepted.
OpenFile openInputFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; the type check below then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throwCannotOpen(path, errno);
    OpenFile file{FileDescriptor(fd)};
    if (::fstat(file.descriptor.get(), &file.status) != 0) throwCannotOpen(path, errno);
    if (S_ISDIR(file.status.st_mode)) throwCannotOpen(path, EISDIR);
    if (!S_ISREG(file.status.st_mode)) throwCannotOpen(path, ENOTSUP);
    return file;
}

// Up to `count` bytes from `offset`, fewer when the file ends before; adds the bytes read to `total`.
std::string readAt(const OpenFile& file, const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::uint64_t& total) {
    std::string bytes(count, '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = ::pread(file.descriptor.get(), bytes.data() + length, bytes.size() - length,
                                    static_cast<off_t>(offset + length));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throwCannotOpen(path, errno);
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    total += length;
    return bytes;
}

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
    const OpenFile file = openInputFile(path);
    std::uint64_t ignored = 0;
    return readAt(file, path, 0, static_cast<std::uint64_t>(file.status.st_size), ignored);
}

MemoUpdate InputFileReader::read(const std::string& path) {
    const OpenFile file = openInputFile(path);
    const Identity identity{path, static_cast<std::uint64_t>(file.status.st_dev),
                            static_cast<std::uint64_t>(file.status.st_ino)};
    const auto size = static_cast<std::uint64_t>(file.status.st_size);
    const std::int64_t modified =
        std::int64_t{file.status.st_mtim.tv_sec} * 1'000'000'000 + file.status.st_mtim.tv_nsec;
    // The change time as well: a writer can set the modification time back (`cp -p`, `rsync -t`), never this one.
    const std::int64_t changed = std::int64_t{file.status.st_ctim.tv_sec} * 1'000'000'000 + file.status.st_ctim.tv_nsec;
    std::uint64_t bytesRead = 0;

    // Refused once while the same file stays too big and only grows.
    if (m_refused && m_refused->first == identity && size >= m_refused->second) {
        m_refused->second = size;
        m_bytesRead = 0;
        return {};
    }
    m_refused.reset();
    if (size > kMaxFileBytes) {
        m_refused = std::pair{identity, size};
        m_bytesRead = 0;
        throw toolkit::Error(toolkit::filled(
            toolkit::translated("transceiver", "The file \"%1\" is %2, too big for a memo of at most %3 characters"),
            {absolutePath(path), toolkit::megabytesText(size), toolkit::countText(toolkit::kMaxMemoCharacters)}));
    }
    const InputFileReader before = *this;  // kept when the text read is too big for the memo

    // The one place that tells a file that only grew from a rewritten one (or another file).
    bool grew =
        m_identity == identity && size >= m_size && (size > m_size || (modified == m_modified && changed == m_changed));
    if (grew && !m_lastBytes.empty()) {
        grew = readAt(file, path, m_size - m_lastBytes.size(), m_lastBytes.size(), bytesRead) == m_lastBytes;
    }
    const std::uint64_t from = grew ? m_size : 0;
    std::string bytes = readAt(file, path, from, size - from, bytesRead);
    m_bytesRead = bytesRead;

    if (!grew) {
        m_encoding = FileEncoding::Undecided;
        m_pending.clear();
        m_ended = false;
        m_lineOpen = false;
        m_afterReturn = false;
        m_delivered = 0;
    } else if (bytes.empty()) {
        m_modified = modified;
        m_changed = changed;
        if (!cutOffEndSettled()) return {};
    }
    if (!grew || !bytes.empty()) m_unchangedPolls = 0;
    m_identity = identity;
    m_size = from + bytes.size();
    m_modified = modified;
    m_changed = changed;
    if (!grew) m_lastBytes.clear();
    m_lastBytes.append(bytes, bytes.size() - std::min(bytes.size(), kCheckedBytes));
    m_lastBytes.erase(0, m_lastBytes.size() - std::min(m_lastBytes.size(), kCheckedBytes));

    // The new bytes begin the file when all that was read before is a cut-off sequence (a byte-order mark, perhaps).
    const bool atStart = from == m_pending.size();
    const std::size_t keep = m_delivered - (m_lineOpen ? 2 : 0);  // none when the file is read afresh
    std::uint64_t count = 0;
    toolkit::CodeText codes = memoCodes(std::move(bytes), atStart, toolkit::kMaxMemoCharacters - keep, count);
    if (keep + count > toolkit::kMaxMemoCharacters) {
        *this = before;
        m_refused = std::pair{identity, size};
        m_bytesRead = bytesRead;
        throw toolkit::Error(toolkit::memoTooBigMessage(
            toolkit::filled(toolkit::translated("transceiver", "The file \"%1\""), {absolutePath(path)}),
            keep + count));
    }
    if (!grew) {
        m_delivered = codes.size();
        return {MemoUpdate::Whole, 0, std::move(codes)};
    }
    if (codes.empty()) return {};
    m_delivered = keep + codes.size();
    return {MemoUpdate::Append, keep, std::move(codes)};
}

bool InputFileReader::cutOffEndSettled() {
    if (m_pending.empty() || m_encoding != FileEncoding::Undecided || ++m_unchangedPolls < 2) return false;
    m_encoding = FileEncoding::Windows1252;
    return true;
}

toolkit::CodeText InputFileReader::memoCodes(std::string bytes, bool atStart, std::uint64_t room,
                                             std::uint64_t& count) {
    count = 0;
    if (m_ended) return {};
    std::string_view text = bytes;
    std::string joined;
    if (!m_pending.empty()) {
        joined = std::move(m_pending) + bytes;
        m_pending.clear();
        text = joined;
    }
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        text = text.substr(0, zero);
        m_ended = true;
    }
    if (atStart && text.starts_with(kByteOrderMark)) {
        m_encoding = FileEncoding::Utf8;
        text.remove_prefix(kByteOrderMark.size());
    }
    // Plain ASCII so far is judged again as it grows: the new bytes decide, as the old ones read the same either way.
    if (m_encoding == FileEncoding::Undecided) m_encoding = encodingOf(text);

    // Every code is counted; past `room` none is kept, as the text is refused.
    toolkit::CodeText codes;
    codes.reserve(std::min<std::uint64_t>(codesNear(text, m_encoding), room) + 2);
    bool decoded = false;
    bool lineOpen = m_lineOpen;
    const auto take = [&](toolkit::Code c) {
        decoded = true;
        const bool pairedFeed = c == toolkit::kLineFeed && m_afterReturn;
        m_afterReturn = c == toolkit::kCarriageReturn;
        if (pairedFeed) return;
        const bool lineBreak = toolkit::isLineBreak(c);
        lineOpen = !lineBreak;
        count += lineBreak ? 2 : 1;
        if (count > room) return;
        if (lineBreak) {
            codes += toolkit::kCarriageReturn;
            codes += toolkit::kLineFeed;
        } else {
            codes += c;
        }
    };
    if (m_encoding == FileEncoding::Windows1252) {
        for (const char b : text) take(static_cast<unsigned char>(b));
    } else {
        const Utf8Scan scan = scanUtf8(text, take);
        // A sequence cut off at the end waits for its last bytes (and a byte-order mark cut off, at the start).
        if (!m_ended) m_pending = std::string(text.substr(scan.length));
    }
    if (!decoded) return {};
    if (lineOpen) {
        count += 2;
        if (count <= room) {
            codes += toolkit::kCarriageReturn;
            codes += toolkit::kLineFeed;
        }
    }
    m_lineOpen = lineOpen;
    return codes;
}

}  // namespace transceiver

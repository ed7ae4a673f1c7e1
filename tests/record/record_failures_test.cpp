// The record when its file is not where or what it was: moved, deleted or replaced while the program runs; a folder
// in its place; folders and files that cannot be written; a full disk. Nothing kept is lost, and each message names
// the path and the real cause. And the record is read through at opening only after a write that was not finished.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>

#include "record/record_store.h"
#include "toolkit/errors.h"

namespace {

namespace fs = std::filesystem;
using record::CheckEntry;
using record::RecordStore;

CheckEntry checkOf(std::u32string_view sent, std::u32string_view typed) {
    CheckEntry entry = record::entryFromCheck(trainer::checkCopy(sent, typed));
    entry.startedAt = "2024-05-01T12:00:00Z";
    entry.characterWpm = 20;
    entry.effectiveWpm = 12.5;
    entry.rhythm = "own";
    return entry;
}

std::vector<toolkit::CodeText> sentTexts(const std::string& path) {
    std::vector<toolkit::CodeText> texts;
    for (const CheckEntry& check : RecordStore(path).checks()) texts.push_back(check.sentText);
    return texts;
}

class RecordFailuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previousHandler = toolkit::setErrorHandler([this](const std::string& text) { m_errors.push_back(text); });
    }
    void TearDown() override { toolkit::setErrorHandler(std::move(m_previousHandler)); }
    std::string path() const { return m_folder.filePath(QStringLiteral("record.sqlite")).toStdString(); }

    QTemporaryDir m_folder;
    std::vector<std::string> m_errors;
    toolkit::ErrorHandler m_previousHandler;
};

TEST_F(RecordFailuresTest, ARecordMovedDeletedOrReplacedIsNoticedAtTheNextWrite) {
    struct Case {
        const char* name;
        bool movedAway;     // renamed beside itself; deleted otherwise, unless another record takes its place
        bool othersRecord;  // another record, with a check of its own, is put at the path
        bool toldWhere;     // the learner is told a new record begins at the path
        std::vector<toolkit::CodeText> atPath;  // what the file at the path holds in the end
    };
    const std::vector<Case> cases = {
        {"moved away", true, false, true, {U"later", U"again"}},
        {"deleted", false, false, true, {U"later", U"again"}},
        {"replaced by another record", true, true, false, {U"other", U"later", U"again"}},
    };
    const std::string moved = path() + ".moved";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_errors.clear();
        fs::remove(path());
        fs::remove(moved);
        RecordStore store(path());
        const std::int64_t first = store.add(checkOf(U"first", U"first"));
        if (c.movedAway) {
            fs::rename(path(), moved);
        } else {
            fs::remove(path());
        }
        if (c.othersRecord) RecordStore(path()).add(checkOf(U"other", U"other"));

        // A later check of the text the moved file holds takes its place in the new one, added there once, then
        // replaced again as usual; and a new check after it, replaced as usual though the new file may give it the
        // id the moved check had.
        store.replace(first, checkOf(U"later", U"later"));
        store.replace(first, checkOf(U"later", U"later"));
        const std::int64_t again = store.add(checkOf(U"again", U"again"));
        store.replace(again, checkOf(U"again", U"again"));

        EXPECT_EQ(sentTexts(path()), c.atPath);
        if (c.movedAway) {
            EXPECT_EQ(sentTexts(moved), std::vector<toolkit::CodeText>{U"first"}) << "left as it was";
        }
        if (c.toldWhere) {
            ASSERT_EQ(m_errors.size(), 1u);
            EXPECT_NE(m_errors[0].find("moved or deleted"), std::string::npos) << m_errors[0];
            EXPECT_NE(m_errors[0].find(path()), std::string::npos) << m_errors[0];
        } else {
            EXPECT_TRUE(m_errors.empty());
        }
    }
}

// What adding a check to the record at `path` says, run in a child process that is not root (root writes anywhere):
// the error's text, or nothing when it was kept. `prepare` makes the files and folders first, as that user.
template <typename Prepare>
std::string messageOfAdding(const std::string& path, Prepare prepare) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string message;
        toolkit::setErrorHandler([&message](const std::string& text) { message += text; });
        try {
            prepare();
            RecordStore(path).add(checkOf(U"paris", U"parks"));
        } catch (const std::exception& error) {
            message += error.what();
        }
        if (::write(pipeEnds[1], message.data(), message.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string message;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        message.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
    return message;
}

TEST_F(RecordFailuresTest, EachMessageNamesThePathAndTheRealCause) {
    // A folder every user may write in, for the child to make its files in.
    const fs::path base = fs::path(m_folder.path().toStdString()) / "open";
    fs::permissions(m_folder.path().toStdString(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(base);
    fs::permissions(base, fs::perms::all);
    struct Case {
        const char* name;
        std::string path;
        std::function<void()> prepare;
        std::vector<std::string> said;  // each a part of the message
    };
    const std::string readOnlyFolder = (base / "read-only").string();
    const std::string closedFolder = (base / "closed").string();
    const std::vector<Case> cases = {
        {"a folder at the record's path",
         (base / "folder" / "record.sqlite").string(),
         [&] { fs::create_directories(base / "folder" / "record.sqlite"); },
         {"\"" + (base / "folder" / "record.sqlite").string() + "\"", "it is a folder, not a file"}},
        {"a read-only folder",
         readOnlyFolder + "/record.sqlite",
         [&] {
             fs::create_directory(readOnlyFolder);
             RecordStore(readOnlyFolder + "/record.sqlite").add(checkOf(U"first", U"first"));
             fs::permissions(readOnlyFolder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         {"\"" + readOnlyFolder + "/record.sqlite\"", "the folder \"" + readOnlyFolder + "\" cannot be written",
          "Permission denied", "It is as it was before"}},
        {"a read-only file",
         (base / "file" / "record.sqlite").string(),
         [&] {
             fs::create_directory(base / "file");
             RecordStore((base / "file" / "record.sqlite").string()).add(checkOf(U"first", U"first"));
             fs::permissions(base / "file" / "record.sqlite", fs::perms::owner_read);
         },
         {"\"" + (base / "file" / "record.sqlite").string() + "\"", "the file is read-only"}},
        {"a parent folder that cannot be written",
         closedFolder + "/blinkora/record.sqlite",
         [&] {
             fs::create_directory(closedFolder);
             fs::permissions(closedFolder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         {"\"" + closedFolder + "/blinkora/record.sqlite\"",
          "the folder \"" + closedFolder + "/blinkora\" cannot be made", "Permission denied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = messageOfAdding(c.path, c.prepare);
        for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
        EXPECT_EQ(message.find("No such file"), std::string::npos) << message;
    }
    std::error_code ignored;
    fs::permissions(readOnlyFolder, fs::perms::owner_all, ignored);
    fs::permissions(closedFolder, fs::perms::owner_all, ignored);
    if (fs::exists(readOnlyFolder + "/record.sqlite", ignored)) {
        EXPECT_EQ(sentTexts(readOnlyFolder + "/record.sqlite"), std::vector<toolkit::CodeText>{U"first"});
    }
}

// A VFS over the default one whose writes fail as on a full disk while `full` is set, and which counts the reads.
struct FullDisk {
    static inline bool full = false;
    static inline int reads = 0;
    static inline sqlite3_vfs* real = nullptr;
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static int close(sqlite3_file* f) {
        const int result = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
        return result;
    }
    static int read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        ++reads;
        return realOf(f)->pMethods->xRead(realOf(f), data, amount, offset);
    }
    static int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        if (full) return SQLITE_FULL;
        return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
    static int sync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) {
        return realOf(f)->pMethods->xFileSize(realOf(f), size);
    }
    static int lock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
    static int unlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
    static int reserved(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
    static int control(sqlite3_file* f, int op, void* arg) {
        return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
    }
    static int sectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
    static int characteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
    static inline const sqlite3_io_methods methods = {
        1,          close,           read,    write,   truncate, sync,    fileSize, lock,   unlock, reserved, control,
        sectorSize, characteristics, nullptr, nullptr, nullptr,  nullptr, nullptr,  nullptr};
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* shim = reinterpret_cast<File*>(file);
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        shim->base.pMethods = nullptr;
        const int result = real->xOpen(real, name, shim->real, flags, outFlags);
        if (result == SQLITE_OK) shim->base.pMethods = &methods;
        return result;
    }
    static inline sqlite3_vfs vfs{};

    FullDisk() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "full-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FullDisk() {
        full = false;
        sqlite3_vfs_register(real, 1);
        sqlite3_vfs_unregister(&vfs);
    }
};

// A full disk in the middle of a record's life: the check is not kept, the message says why and where, the record
// holds what it held, figures and all, and the next check once there is room is kept.
void expectAFullDiskLosesNothingKept(RecordStore& store, const std::function<void(bool)>& fill,
                                     const std::string& path) {
    store.add(checkOf(U"first", U"firsd"));
    const std::vector<record::CharacterStats> stats = store.characterStats();
    const std::vector<record::DayTotals> days = store.dayTotals();
    fill(true);
    try {
        for (int i = 0; i < 1000; ++i) store.add(checkOf(std::u32string(2000, U'k'), std::u32string(2000, U'k')));
        ADD_FAILURE() << "every check was kept on a full disk";
    } catch (const toolkit::Error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("the disk is full"), std::string::npos) << message;
        EXPECT_NE(message.find("It is as it was before"), std::string::npos) << message;
    }
    const std::size_t kept = store.checks().size();
    fill(false);
    RecordStore again(path);
    EXPECT_EQ(again.checks().size(), kept);
    if (kept == 1) {
        EXPECT_EQ(again.characterStats(), stats);
        EXPECT_EQ(again.dayTotals(), days);
    }
    store.add(checkOf(U"after", U"after"));
    EXPECT_EQ(RecordStore(path).checks().size(), kept + 1);
}

TEST_F(RecordFailuresTest, AWriteThatFailsAsOnAFullDiskLeavesTheRecordAsItWas) {
    FullDisk disk;
    RecordStore store(path());
    expectAFullDiskLosesNothingKept(
        store, [](bool full) { FullDisk::full = full; }, path());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(RecordFailuresTest, ASmallDiskFillsUpAndTheRecordStaysWhole) {
    const std::string mountPoint = m_folder.filePath(QStringLiteral("small")).toStdString();
    fs::create_directory(mountPoint);
    if (::geteuid() != 0 || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "a small tmpfs cannot be mounted here: " << std::strerror(errno);
    }
    {
        const std::string file = mountPoint + "/record.sqlite";
        RecordStore store(file);
        // Room is made again by deleting a file put on the same disk before it filled.
        const std::string ballast = mountPoint + "/ballast";
        expectAFullDiskLosesNothingKept(
            store,
            [&](bool full) {
                if (full) {
                    QFile room(QString::fromStdString(ballast));
                    ASSERT_TRUE(room.open(QIODevice::WriteOnly));
                    room.write(QByteArray(96 * 1024, 'x'));
                } else {
                    fs::remove(ballast);
                }
            },
            file);
    }
    ::umount(mountPoint.c_str());
}

// Opening reads a few pages of a record of many, unless a journal beside it says a write was not finished: then every
// page is read to check it.
TEST_F(RecordFailuresTest, TheRecordIsReadThroughOnlyAfterAnUnfinishedWrite) {
    {
        RecordStore store(path());
        std::vector<CheckEntry> checks(200, checkOf(std::u32string(300, U'k'), std::u32string(300, U'k')));
        store.addAll(checks);
    }
    const auto pages = static_cast<int>(fs::file_size(path()) / 4096);
    ASSERT_GT(pages, 200);
    FullDisk disk;
    for (const bool journalLeft : {false, true}) {
        SCOPED_TRACE(journalLeft ? "a journal left" : "no journal");
        if (journalLeft) QFile(QString::fromStdString(path() + "-journal")).open(QIODevice::WriteOnly);
        FullDisk::reads = 0;
        RecordStore store(path());
        EXPECT_EQ(store.dayTotals().size(), 1u);
        if (journalLeft) {
            EXPECT_GT(FullDisk::reads, pages);
        } else {
            EXPECT_LT(FullDisk::reads, 20);
        }
    }
    EXPECT_TRUE(m_errors.empty());
}

}  // namespace

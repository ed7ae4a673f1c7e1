// The learner's settings, kept between runs only while "Remember settings" is on.
//
// They live in an INI file, by default blinkora/blinkora.conf in the user's configuration folder (where
// QSettings("blinkora", "blinkora") keeps them). While remembering is off the file is not open and nothing is written;
// turning remembering off deletes it; turning it on over a file that is not ours (it does not read as INI or has no
// "remember=true") renames that file "<name>.not-ours-<UTC time>" beside itself and says so, never deleting it. Each
// change is written from the event loop and its write checked: a failure leaves the file as it was and is told once
// for each cause, naming the file and the cause. At start-up the file counts only when it reads without a format error
// and says that settings are remembered ("remember=true"); any other file is left as it is and the defaults hold. A
// file bigger than kMaxFileBytes is not read: it is renamed "<name>.too-big" (replacing an older one), one error box
// says so, and the defaults hold. Temporary files that a writer killed before its rename left beside the file
// ("<name>.XXXXXX") are removed at start-up; turning remembering off removes everything of ours in the folder (the
// file, its lock and temporary files, one set aside), and the folder with it when nothing else is there. Every value
// read back is checked against its kind: a value that is missing, of another type or out of range reads as nothing,
// and the caller keeps its default.
//
// Any part of the program keeps its values under its own keys ("group/name"): it reads them when it is built, writes
// each one as it changes, and writes them all when remembering is turned on (rememberingStarted). Writes while
// remembering is off do nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;

namespace ui {

class Settings : public QObject {
    Q_OBJECT
public:
    // The most a settings file is read: ours is under 2 kB.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // Settings kept in `filePath`; with an empty path they are kept nowhere and remembering cannot be turned on.
    explicit Settings(const QString& filePath, QObject* parent = nullptr);
    ~Settings() override;

    // The user's settings file: blinkora/blinkora.conf in the user's configuration folder.
    static QString userFilePath();

    const QString& filePath() const { return m_filePath; }
    bool canRemember() const { return !m_filePath.isEmpty(); }
    bool remembering() const { return m_store != nullptr; }
    // On: starts a new file (replacing whatever file was there) and asks every part for its values. Off: deletes the
    // file. A file that cannot be written is reported as an error and remembering stays off.
    void setRemembering(bool on);

    // Reads: nothing unless remembering and the value is of the kind asked for.
    std::optional<bool> flag(const QString& key) const;
    std::optional<int> number(const QString& key, int minimum, int maximum) const;
    // Text of at most `maxLength` characters, none of them a control character.
    std::optional<QString> text(const QString& key, int maxLength) const;
    // One of `options`, spelt exactly.
    std::optional<QString> choice(const QString& key, const QStringList& options) const;

    // Writes, while remembering.
    void setFlag(const QString& key, bool value);
    void setNumber(const QString& key, int value);
    void setText(const QString& key, const QString& value);
    void remove(const QString& key);

signals:
    // Remembering was just turned on: write every value now.
    void rememberingStarted();
    void rememberingChanged(bool on);

private:
    // Removes the temporary files a writer killed before its rename left beside the file, unless a write is in flight.
    void removeStaleFiles();
    // Closes the file and removes it, with its lock and temporary files (and with `setAsideToo`, a file set aside as
    // too big), then the folder when nothing else is in it.
    void forget(bool setAsideToo);

    // Remembering, with the file brought up to this version's format (docs/behaviour.md) before the first write.
    bool writable();
    // Renames a file that is not ours "<name>.not-ours-<UTC time>" beside itself and says so; throws when it cannot.
    void setAsideNotOurs();
    // Writes the changes now and tells the learner, once for each cause, when the file could not be written.
    void checkWritten();
    // Why the file cannot be written, as the system says.
    QString writeFailure() const;

    QString m_filePath;
    bool m_oldFormat = false;
    std::unique_ptr<QSettings> m_store;  // open only while remembering
    bool m_checkQueued = false;
    bool m_writeFailed = false;
    QString m_toldCause;  // the cause of the last write that failed, told; empty once one succeeds
};

}  // namespace ui

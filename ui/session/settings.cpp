#include "ui/session/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "toolkit/errors.h"
#include "toolkit/qt/saved_file.h"
#include "toolkit/text_size.h"

namespace ui {

namespace {

const QString kRememberKey = QStringLiteral("remember");
const QString kVersionKey = QStringLiteral("version");

// The settings file's format. 0 (no version written): the first. 1: the flash limit is kept only as the learner's
// choice; whether its notice had been shown is no longer kept.
constexpr int kFormatVersion = 1;

// Brings a file of an older format up to this one, just before the program first writes to it. A file of a newer format
// is read as it stands: what this version knows is checked like any value, and the rest is left alone.
void migrate(QSettings& store) {
    bool ok = false;
    const int version = store.contains(kVersionKey) ? store.value(kVersionKey).toString().toInt(&ok) : 0;
    if (store.contains(kVersionKey) && !ok) return;  // not a version this program wrote: touch nothing
    if (version >= kFormatVersion) return;
    if (version < 1) store.remove(QStringLiteral("safety/noticeShown"));
    store.setValue(kVersionKey, kFormatVersion);
}

// A file too big to read is renamed so, beside where it was.
const QString kSetAsideSuffix = QStringLiteral(".too-big");

// QSaveFile's temporary file for the settings file `fileName`, as QSettings writes it: "<fileName>." and six ASCII
// letters or digits. A writer killed before its rename leaves it behind.
bool isTemporaryFile(const QString& name, const QString& fileName) {
    if (name.size() != fileName.size() + 7 || !name.startsWith(fileName + u'.')) return false;
    return std::all_of(name.end() - 6, name.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
}

// QSettings' lock, held while it writes the file.
QString lockFilePath(const QString& filePath) { return filePath + QStringLiteral(".lock"); }

// Whether the file at `path` is one this program wrote: it reads as INI and says that settings are remembered.
bool isOurs(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    return file.status() == QSettings::NoError && file.value(kRememberKey).toString() == QLatin1String("true");
}

bool isControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

}  // namespace

Settings::Settings(const QString& filePath, QObject* parent) : QObject(parent), m_filePath(filePath) {
    if (m_filePath.isEmpty()) return;
    removeStaleFiles();
    const QFileInfo file(m_filePath);
    if (!file.isFile()) return;
    if (file.size() > kMaxFileBytes) {
        // Read whole and rewritten at every change, it would cost memory and time; it cannot be ours anyway.
        const QString aside = m_filePath + kSetAsideSuffix;
        QFile::remove(aside);
        const bool setAside = QFile::rename(m_filePath, aside);
        const std::string size = toolkit::megabytesText(static_cast<std::uint64_t>(file.size()));
        const QString message =
            setAside ? tr("The settings file \"%1\" is %2, too big to be ours: it is set aside as \"%3\", and the "
                          "settings start from their defaults")
                           .arg(m_filePath, QString::fromStdString(size), aside)
                     : tr("The settings file \"%1\" is %2, too big to be ours: it is not read; the settings start from "
                          "their defaults")
                           .arg(m_filePath, QString::fromStdString(size));
        toolkit::guarded([&] { throw toolkit::Error(message.toStdString()); });
        return;
    }
    m_store = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    if (m_store->status() != QSettings::NoError || flag(kRememberKey) != true) {
        m_store.reset();  // not ours: untouched
        return;
    }
    m_oldFormat = true;  // brought up to date by the first write: a start-up that writes nothing waits on no lock
}

Settings::~Settings() = default;

QString Settings::userFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/blinkora/blinkora.conf");
}

void Settings::setRemembering(bool on) {
    if (on == remembering() || (on && !canRemember())) return;
    if (on) {
        // A file of ours (another run turned remembering on meanwhile) is replaced; any other is set aside.
        if (QFileInfo(m_filePath).isFile() && !isOurs(m_filePath)) {
            setAsideNotOurs();
        } else {
            QFile::remove(m_filePath);
        }
        m_store = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        m_store->setValue(kRememberKey, true);
        m_store->setValue(kVersionKey, kFormatVersion);
        m_oldFormat = false;
        emit rememberingStarted();
        m_store->sync();
        if (m_store->status() != QSettings::NoError) {
            const QString cause = writeFailure();
            forget(false);
            emit rememberingChanged(false);
            throw toolkit::Error(tr("Cannot write the settings file \"%1\": %2").arg(m_filePath, cause).toStdString());
        }
    } else {
        forget(true);
    }
    emit rememberingChanged(on);
}

void Settings::setAsideNotOurs() {
    const QString suffix =
        QStringLiteral(".not-ours-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_filePath + suffix;
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = m_filePath + suffix + QLatin1Char('-') + QString::number(n);
    QFile file(m_filePath);
    if (!file.rename(aside)) {
        throw toolkit::Error(
            tr("The settings file \"%1\" is not one this program wrote, and it could not be set aside: "
               "%2. Your settings are not remembered")
                .arg(m_filePath, file.errorString())
                .toStdString());
    }
    toolkit::reportError(tr("The settings file \"%1\" is not one this program wrote: it is set aside as \"%2\", and "
                            "your settings are kept in a new file")
                             .arg(m_filePath, aside)
                             .toStdString());
}

// QSettings says only that it could not write: the same write is tried, not committed, for its cause.
QString Settings::writeFailure() const {
    const qint64 size = std::max<qint64>(QFileInfo(m_filePath).size(), 4096);
    return toolkit::qt::saveFile(m_filePath, QByteArray(size, ' '), toolkit::qt::Commit::TryOnly)
        .value_or(tr("the file system refused it"));
}

void Settings::checkWritten() {
    m_checkQueued = false;
    if (!m_store) return;
    if (m_writeFailed) {
        // A store's error stays set after a later write succeeds: a new one over the same values tells them apart.
        QVariantMap values;
        for (const QString& key : m_store->allKeys()) values.insert(key, m_store->value(key));
        m_store.reset();
        m_store = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            m_store->setValue(value.key(), value.value());
    }
    m_store->sync();
    m_writeFailed = m_store->status() != QSettings::NoError;
    if (!m_writeFailed) {
        m_toldCause.clear();
        return;
    }
    const QString cause = writeFailure();
    if (cause == m_toldCause) return;  // told once for each cause, until a write succeeds
    m_toldCause = cause;
    toolkit::reportError(tr("Your settings could not be written to \"%1\": %2. The file keeps what it held before, "
                            "and the next change tries again")
                             .arg(m_filePath, cause)
                             .toStdString());
}

void Settings::removeStaleFiles() {
    const QFileInfo file(m_filePath);
    QDir folder = file.absoluteDir();
    if (!folder.exists()) return;
    // Taking the lock also removes one left by a writer that is gone; while another program holds it, its temporary
    // file is in use.
    QLockFile lock(lockFilePath(m_filePath));
    if (!lock.tryLock(0)) return;
    for (const QString& name : folder.entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        if (isTemporaryFile(name, file.fileName())) folder.remove(name);
    }
}

void Settings::forget(bool setAsideToo) {
    m_store.reset();
    const QFileInfo file(m_filePath);
    QDir folder = file.absoluteDir();
    folder.remove(file.fileName());
    folder.remove(file.fileName() + QStringLiteral(".lock"));
    if (setAsideToo) folder.remove(file.fileName() + kSetAsideSuffix);
    for (const QString& name : folder.entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        if (isTemporaryFile(name, file.fileName())) folder.remove(name);
    }
    QDir().rmdir(folder.absolutePath());  // the folder goes too when nothing else is in it
}

std::optional<bool> Settings::flag(const QString& key) const {
    if (!m_store) return std::nullopt;
    const QVariant value = m_store->value(key);
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString word = value.toString();
    if (word == QLatin1String("true")) return true;
    if (word == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<int> Settings::number(const QString& key, int minimum, int maximum) const {
    if (!m_store) return std::nullopt;
    const QVariant value = m_store->value(key);
    bool ok = false;
    int result = 0;
    if (value.typeId() == QMetaType::Int) {
        ok = true;
        result = value.toInt();
    } else if (value.typeId() == QMetaType::QString) {
        result = value.toString().toInt(&ok, 10);
    }
    if (!ok || result < minimum || result > maximum) return std::nullopt;
    return result;
}

std::optional<QString> Settings::text(const QString& key, int maxLength) const {
    if (!m_store) return std::nullopt;
    const QVariant value = m_store->value(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString result = value.toString();
    if (result.size() > maxLength || std::any_of(result.begin(), result.end(), isControl)) return std::nullopt;
    return result;
}

std::optional<QString> Settings::choice(const QString& key, const QStringList& options) const {
    if (!m_store) return std::nullopt;
    const QVariant value = m_store->value(key);
    if (value.typeId() != QMetaType::QString || !options.contains(value.toString())) return std::nullopt;
    return value.toString();
}

void Settings::setFlag(const QString& key, bool value) {
    if (!writable()) return;
    m_store->setValue(key, value);
}

void Settings::setNumber(const QString& key, int value) {
    if (!writable()) return;
    m_store->setValue(key, value);
}

void Settings::setText(const QString& key, const QString& value) {
    if (!writable()) return;
    m_store->setValue(key, value);
}

void Settings::remove(const QString& key) {
    if (writable()) m_store->remove(key);
}

bool Settings::writable() {
    if (!m_store) return false;
    if (m_oldFormat) migrate(*m_store);
    m_oldFormat = false;
    // Each change is written from the event loop, its write checked there (after every change of the same event).
    if (!m_checkQueued) {
        m_checkQueued = true;
        QTimer::singleShot(0, this, [this] { toolkit::guarded([this] { checkWritten(); }); });
    }
    return true;
}

}  // namespace ui

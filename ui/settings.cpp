#include "ui/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>

#include "toolkit/errors.h"

namespace ui {

namespace {

const QString kRememberKey = QStringLiteral("remember");
const QString kVersionKey = QStringLiteral("version");

// The settings file's format. 0 (no version written): the first. 1: the flash limit is kept only as the learner's
// choice; whether its notice had been shown is no longer kept.
constexpr int kFormatVersion = 1;

// Brings a file of an older format up to this one. A file of a newer format is read as it stands: what this version
// knows is checked like any value, and the rest is left alone.
void migrate(QSettings& store) {
    bool ok = false;
    const int version = store.contains(kVersionKey) ? store.value(kVersionKey).toString().toInt(&ok) : 0;
    if (store.contains(kVersionKey) && !ok) return;  // not a version this program wrote: touch nothing
    if (version >= kFormatVersion) return;
    if (version < 1) store.remove(QStringLiteral("safety/noticeShown"));
    store.setValue(kVersionKey, kFormatVersion);
}

bool isControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

}  // namespace

Settings::Settings(const QString& filePath, QObject* parent) : QObject(parent), m_filePath(filePath) {
    if (m_filePath.isEmpty() || !QFileInfo(m_filePath).isFile()) return;
    m_store = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    if (m_store->status() != QSettings::NoError || flag(kRememberKey) != true) {
        m_store.reset();  // not ours: untouched
        return;
    }
    migrate(*m_store);
}

Settings::~Settings() = default;

QString Settings::userFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/blinkora/blinkora.conf");
}

void Settings::setRemembering(bool on) {
    if (on == remembering() || (on && !canRemember())) return;
    if (on) {
        QFile::remove(m_filePath);  // a file that did not count at start-up is replaced
        m_store = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        m_store->setValue(kRememberKey, true);
        m_store->setValue(kVersionKey, kFormatVersion);
        emit rememberingStarted();
        m_store->sync();
        if (m_store->status() != QSettings::NoError) {
            forget();
            emit rememberingChanged(false);
            throw toolkit::Error("Cannot write the settings file \"" + m_filePath.toStdString() + "\"");
        }
    } else {
        forget();
    }
    emit rememberingChanged(on);
}

void Settings::forget() {
    m_store.reset();
    QFile::remove(m_filePath);
    QDir().rmdir(QFileInfo(m_filePath).absolutePath());  // the folder goes too when nothing else is in it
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
    if (m_store) m_store->setValue(key, value);
}

void Settings::setNumber(const QString& key, int value) {
    if (m_store) m_store->setValue(key, value);
}

void Settings::setText(const QString& key, const QString& value) {
    if (m_store) m_store->setValue(key, value);
}

void Settings::remove(const QString& key) {
    if (m_store) m_store->remove(key);
}

}  // namespace ui

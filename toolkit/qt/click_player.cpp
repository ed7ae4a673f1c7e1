#include "toolkit/qt/click_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace toolkit::qt {

QString ClickPlayer::defaultSoundFile() { return soundFileFor(QCoreApplication::applicationDirPath()); }

QString ClickPlayer::soundFileFor(const QString& programDir) {
    const QDir dir(programDir);
    // BLINKORA_DATA_DIR is the data folder relative to the program's folder, as the build installs them.
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(BLINKORA_DATA_DIR "/click.wav")));
    if (QFileInfo(installed).isFile()) return installed;
    return dir.filePath(QStringLiteral("click.wav"));
}

ClickPlayer::ClickPlayer(const QString& soundFile, QObject* parent) : QObject(parent), m_soundFile(soundFile) {}

void ClickPlayer::play() {
    if (!QFileInfo(m_soundFile).isFile()) return;  // missing: silence, no message
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        m_effect->setSource(QUrl::fromLocalFile(m_soundFile));
    }
    if (m_effect->status() == QSoundEffect::Error) return;  // unplayable: silence
    m_effect->play();
}

}  // namespace toolkit::qt

// Plays the click at every flash: asynchronous, and silent when the sound file is missing or cannot be played.
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace toolkit::qt {

class ClickPlayer : public QObject {
    Q_OBJECT
public:
    // The click.wav placed beside the program.
    static QString defaultSoundFile();

    explicit ClickPlayer(const QString& soundFile = defaultSoundFile(), QObject* parent = nullptr);

    // Starts the click and returns at once.
    void play();

private:
    QString m_soundFile;
    QSoundEffect* m_effect = nullptr;  // made at the first click, so a program that never clicks never opens audio
};

}  // namespace toolkit::qt

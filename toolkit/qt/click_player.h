// Plays the click at every flash: asynchronous, and silent when the sound file is missing or cannot be played.
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace toolkit::qt {

class ClickPlayer : public QObject {
    Q_OBJECT
public:
    // The program's click.wav: in the installed data folder found from the program's folder
    // (<bin>/../share/blinkora), else beside the program as in the build tree.
    static QString defaultSoundFile();
    // The same choice for a program in programDir. When neither file exists, the one beside the program (the click
    // then stays silent).
    static QString soundFileFor(const QString& programDir);

    explicit ClickPlayer(const QString& soundFile = defaultSoundFile(), QObject* parent = nullptr);

    // Starts the click and returns at once.
    void play();

private:
    QString m_soundFile;
    QSoundEffect* m_effect = nullptr;  // made at the first click, so a program that never clicks never opens audio
};

}  // namespace toolkit::qt

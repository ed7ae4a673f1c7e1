// Where the program looks for its click: the installed data folder first, then beside the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "toolkit/qt/click_player.h"

namespace {

// A small file tree and the path that must be chosen in it; all paths are relative to a temporary
// root.
struct Case {
    std::string name;
    std::vector<QString> files;        // made under the temporary folder
    std::vector<QString> directories;  // likewise
    QString expected;
};

// Two rows go beyond the plain order: a folder named click.wav does not count as the sound, and
// when no file exists the path beside the program is still returned, so the answer is never empty.
TEST(ClickSoundFile, InstalledDataFolderFirstThenBesideTheProgram) {
    const std::vector<Case> cases = {
        {"installed", {"usr/share/blinkora/click.wav"}, {}, "usr/share/blinkora/click.wav"},
        {"installed and beside",
         {"usr/share/blinkora/click.wav", "usr/bin/click.wav"},
         {},
         "usr/share/blinkora/click.wav"},
        {"build tree", {"usr/bin/click.wav"}, {}, "usr/bin/click.wav"},
        {"folder in its place", {"usr/bin/click.wav"}, {"usr/share/blinkora/click.wav"}, "usr/bin/click.wav"},
        {"other program's data", {"usr/share/other/click.wav"}, {}, "usr/bin/click.wav"},
        {"missing", {}, {"usr/bin"}, "usr/bin/click.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case keeps one row's files from being found by the next; it is
        // deleted at the end of the turn.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir dir(root.path());
        // The program's folder exists in every case, even when the row puts nothing in it.
        ASSERT_TRUE(dir.mkpath(QStringLiteral("usr/bin")));
        for (const QString& folder : c.directories) ASSERT_TRUE(dir.mkpath(folder));
        for (const QString& file : c.files) {
            ASSERT_TRUE(dir.mkpath(QFileInfo(dir.filePath(file)).path()));
            QFile sound(dir.filePath(file));
            // Opening for writing creates the file, and it stays empty: the search is tested on
            // presence, not on sound data.
            ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
        }

        // Only the program's folder is passed in, so the data folder has to be found from it:
        // usr/bin leads to usr/share/blinkora.
        const QString found = toolkit::qt::ClickPlayer::soundFileFor(dir.filePath(QStringLiteral("usr/bin")));

        EXPECT_EQ(found.toStdString(), dir.filePath(c.expected).toStdString());
    }
}

}  // namespace

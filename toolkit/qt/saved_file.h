// A small file written whole and atomically, with every step checked: a failure names its real cause and leaves the
// file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace toolkit::qt {

enum class Commit { Yes, TryOnly };

// Writes `data` to `path` through a QSaveFile: the folder is made first, then the open, the write, its flush and the
// commit are each checked, so a full disk never commits an empty or cut file. With Commit::TryOnly everything but the
// commit is done and the new file dropped (to learn why another writer failed). Returns nothing when written, else
// the cause as the system gives it ("Permission denied", "No space left on device"); the folder's own cause when it
// cannot be made, not the file's "No such file or directory".
std::optional<QString> saveFile(const QString& path, const QByteArray& data, Commit commit = Commit::Yes);

}  // namespace toolkit::qt

#include "toolkit/qt/saved_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace toolkit::qt {

std::optional<QString> saveFile(const QString& path, const QByteArray& data, Commit commit) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), error);
    if (error) return QString::fromStdString(error.message());
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(data) != data.size() || !file.flush()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return cause;
    }
    if (commit == Commit::TryOnly) {
        file.cancelWriting();
        return std::nullopt;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace toolkit::qt

// Writes the manual page blinkora(1) from the program's --help and its Getting started page.
//   make_manpage FILE
#include <QFile>
#include <sstream>

#include "app/command_line.h"
#include "app/manual_page.h"
#include "ui/windows/getting_started_window.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    std::ostringstream help;
    // Writable arrays, because argv is not const. This name ends up in the help's usage line, from
    // which the page takes its title.
    char name[] = "blinkora";
    char helpOption[] = "--help";
    char* helpArgv[] = {name, helpOption, nullptr};
    // An empty result also compares unequal to 0, so the page is written only when the help was
    // printed.
    if (handleCommandLine(2, helpArgv, help, help) != 0) return 1;
    const QString page = manualPage({QString::fromStdString(help.str()), ui::GettingStartedWindow::text,
                                     QStringLiteral(BLINKORA_VERSION), QStringLiteral(BLINKORA_RELEASE_DATE)});
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    // write() returns -1 on failure.
    return file.write(page.toUtf8()) >= 0 ? 0 : 1;
}

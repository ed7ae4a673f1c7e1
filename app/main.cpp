// Start-up: the three windows with the settings the user chose to remember, only the lamp window shown, then the
// message loop until the lamp window closes.
#include <QApplication>
#include <QFile>

#include "app/classroom_station.h"
#include "app/command_line.h"
#include "i18n/translations.h"
#include "toolkit/memory.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/qt/thread_worker.h"
#include "ui/wiring/program.h"

int main(int argc, char* argv[]) {
    std::optional<ClassroomStation> station;
    if (const std::optional<int> status = handleCommandLine(argc, argv, std::cout, std::cerr, &station))
        return *status;                                             // --help, --version
    if (station) return runClassroomStation(argc, argv, *station);  // a classroom's station with no window
    toolkit::mapLargeBlocksApart();                                 // before anything is allocated for the windows
    QApplication application(argc, argv);
    i18n::installTranslations();
    QApplication::setQuitOnLastWindowClosed(false);  // closing the lamp window ends the program, nothing else
    toolkit::qt::installErrorBox();
    toolkit::qt::QtScheduler scheduler;
    toolkit::qt::ThreadWorker fileReader;    // made before the windows, so it outlives them
    toolkit::qt::ThreadWorker recordWorker;  // reads and writes the training record, off the window's thread

    ui::Program windows(scheduler, fileReader, ui::Settings::userFilePath(),
                        QFile::decodeName(record::RecordStore::userFilePath().c_str()), recordWorker);
    windows.lampWindow.show();
    const int status = QApplication::exec();
    windows.recordKeeper.closing();  // what another program's lock kept from the record, told and tried once more
    return status;
}

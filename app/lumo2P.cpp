// Start-up: the lamp window, then the control panel and the transceiver window (both hidden), then the message loop
// until the lamp window closes.
#include <QApplication>

#include "app/command_line.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/qt_scheduler.h"
#include "ui/lumo2.h"
#include "ui/lumo2_c.h"
#include "ui/lumo2_t.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = handleCommandLine(argc, argv)) return *status;  // --help, --version
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // closing the lamp window ends the program, nothing else
    toolkit::qt::installErrorBox();
    toolkit::qt::QtScheduler scheduler;

    Form1 = new TForm1(scheduler);
    Form2 = new TForm2(*Form1);
    Form1->setControlPanel(Form2);
    Form3 = new TForm3(scheduler, *Form2);
    Form2->setTransceiverWindow(Form3);
    Form1->show();

    const int status = QApplication::exec();
    delete Form3;
    delete Form2;
    delete Form1;
    return status;
}

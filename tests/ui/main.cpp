// One QApplication for the whole GoogleTest process; the windows run on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/qt/dialogs.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns that it cannot pass size hints to a window manager it does not have.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication application(argc, argv);
    toolkit::qt::installErrorBox();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

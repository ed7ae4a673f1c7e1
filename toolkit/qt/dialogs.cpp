#include "toolkit/qt/dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QThread>

#include "toolkit/errors.h"
#include "toolkit/qt/accessible.h"

namespace toolkit::qt {

namespace {

// A box built as every box of the program is, not yet shown.
QMessageBox* makeBox(QMessageBox::Icon icon, const QString& text, Qt::WindowModality modality, QWidget* parent,
                     QCheckBox* checkBox, QMessageBox::StandardButtons buttons) {
    auto* box = new QMessageBox(icon, programName(), text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(modality);  // which sets the box's window flags afresh
    // Above the windows that stay on top (the control panel, the transceiver), which would hide its OK button.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setTextFormat(Qt::PlainText);
    if (checkBox) box->setCheckBox(checkBox);
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setWordWrap(true);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            label->setMaximumWidth(screen->availableGeometry().width() / 2);
        }
    }
    return box;
}

// What a screen reader says of the box's parts: the message, its kind (the icon), and each button, named by its
// caption. A check box the caller added is the caller's to name.
void describeForScreenReaders(QMessageBox* box) {
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleDescription(QCoreApplication::translate("toolkit::qt::dialogs", "The message"));
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        const char* kind = box->icon() == QMessageBox::Critical  ? QT_TRANSLATE_NOOP("toolkit::qt::dialogs", "Error")
                           : box->icon() == QMessageBox::Warning ? QT_TRANSLATE_NOOP("toolkit::qt::dialogs", "Warning")
                           : box->icon() == QMessageBox::Question
                               ? QT_TRANSLATE_NOOP("toolkit::qt::dialogs", "Question")
                               : QT_TRANSLATE_NOOP("toolkit::qt::dialogs", "Message");
        setAccessibleText(icon, QCoreApplication::translate("toolkit::qt::dialogs", kind),
                          QCoreApplication::translate("toolkit::qt::dialogs", "What kind of message this is"));
    }
    for (QAbstractButton* button : box->buttons()) {
        const QString name = QString(button->text()).remove(QLatin1Char('&'));
        setAccessibleText(
            button, name,
            QCoreApplication::translate("toolkit::qt::dialogs", "Answers %1 and closes the box").arg(name));
    }
}

QMessageBox* openBox(QMessageBox::Icon icon, const QString& text, Qt::WindowModality modality = Qt::ApplicationModal,
                     QWidget* parent = nullptr, QCheckBox* checkBox = nullptr) {
    QMessageBox* box = makeBox(icon, text, modality, parent, checkBox, QMessageBox::Ok);
    describeForScreenReaders(box);
    box->show();
    if (parent) {
        box->raise();
        box->activateWindow();
    }
    return box;
}

QSet<QString>& openErrorTexts() {
    static QSet<QString> texts;
    return texts;
}

}  // namespace

// "/opt/MyTool.bin" gives "Mytool"; an empty path gives an empty title.
QString applicationTitle(const QString& programPath) {
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QMessageBox* showErrorBox(const QString& text) {
    if (openErrorTexts().contains(text)) return nullptr;
    openErrorTexts().insert(text);
    QMessageBox* box = openBox(QMessageBox::Critical, text);
    box->setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    QObject::connect(box, &QObject::destroyed, [text] { openErrorTexts().remove(text); });
    return box;
}

void installErrorBox() {
    toolkit::setErrorHandler([](const std::string& text) {
        // Reported from a worker's thread (the record's, setting a damaged file aside): shown on the window's.
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [text] { showErrorBox(QString::fromStdString(text)); },
                Qt::QueuedConnection);
            return;
        }
        showErrorBox(QString::fromStdString(text));
    });
}

QMessageBox* showMessage(const QString& text) { return openBox(QMessageBox::NoIcon, text); }

QMessageBox* showQuestion(const QString& text, const QString& yes, const QString& no) {
    QMessageBox* box = makeBox(QMessageBox::Question, text, Qt::NonModal, nullptr, nullptr, QMessageBox::NoButton);
    QPushButton* yesButton = box->addButton(yes, QMessageBox::AcceptRole);
    box->setEscapeButton(box->addButton(no, QMessageBox::RejectRole));
    box->setDefaultButton(yesButton);
    // Runs after both buttons are added, since it names the buttons present at that moment.
    describeForScreenReaders(box);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

QMessageBox* showNotice(const QString& text, QWidget* parent, QCheckBox* checkBox) {
    return openBox(QMessageBox::Warning, text, Qt::NonModal, parent, checkBox);
}

}  // namespace toolkit::qt

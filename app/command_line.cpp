#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <string>

#include "i18n/translations.h"

namespace {

constexpr int kUsageError = 2;

// Options that QGuiApplication and QApplication take from the command line themselves.
void addQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",      "style",
        "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

std::string local8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

std::optional<int> handleCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    if (argc <= 1) return std::nullopt;  // the usual start: no Qt work before the windows

    // A short-lived application object gives the help and version texts the program's name; QApplication comes
    // later, only when the program starts.
    QByteArray programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    char* namesArgv[] = {programName.data(), nullptr};
    int namesArgc = 1;
    std::optional<QCoreApplication> names;
    if (!QCoreApplication::instance()) {
        names.emplace(namesArgc, namesArgv);
        i18n::installTranslations();  // the help and the errors in the user's language
    }
    QCoreApplication::setApplicationVersion(QStringLiteral(BLINKORA_VERSION));
    const QString name = QCoreApplication::applicationName();

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // Qt's "-platform xcb"
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Trains reading Morse code sent by a signal lamp."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    }
    if (!error.isEmpty()) {
        err << local8Bit(name) << ": " << local8Bit(error) << '\n'
            << local8Bit(QCoreApplication::translate("CommandLine", "Try '%1 --help' for the options.").arg(name))
            << '\n';
        return kUsageError;
    }
    if (parser.isSet(help)) {
        out << local8Bit(parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        out << local8Bit(name) << ' ' << local8Bit(QCoreApplication::applicationVersion()) << '\n';
        return 0;
    }
    return std::nullopt;
}

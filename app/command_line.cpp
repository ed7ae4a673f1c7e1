/*
 * Sorts a command line into three outcomes: an exit status, a filled classroom request, or
 * nothing, which lets the program start. handleCommandLine collects the options of two helpers in
 * one parser, parses, and then has readClassroomOptions check how the classroom's options fit
 * together. The first error found is the one reported, and errors are dealt with before help and
 * version. Translations must be in place before the options are built, because their descriptions
 * are translated at that moment.
 */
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
    // These must be declared as taking a value. Otherwise the "xcb" of "-platform xcb" would be
    // left over as a positional argument and rejected.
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

// Help and errors go to byte streams, so the text is converted to the encoding of the user's
// locale.
std::string local8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }

// An option with a third argument, the value's name, expects a value; the instructor's has none
// and is a plain flag. The descriptions are translated when the object is constructed, so it can't
// be made before the translators are installed.
struct ClassroomOptions {
    QCommandLineOption instructor{QStringLiteral("classroom-instructor"),
                                  QCoreApplication::translate("CommandLine",
                                                              "Opens a classroom with no window: reads 'send WPM "
                                                              "TEXT', 'results' and 'quit' from standard input.")};
    QCommandLineOption student{QStringLiteral("classroom-student"),
                               QCoreApplication::translate("CommandLine",
                                                           "Joins the classroom at the address with no window, "
                                                           "copying the lamp by itself."),
                               QCoreApplication::translate("CommandLine", "address")};
    QCommandLineOption code{QStringLiteral("code"), QCoreApplication::translate("CommandLine", "The room's code."),
                            QCoreApplication::translate("CommandLine", "code")};
    QCommandLineOption name{QStringLiteral("name"), QCoreApplication::translate("CommandLine", "The student's name."),
                            QCoreApplication::translate("CommandLine", "name")};
    QCommandLineOption listen{QStringLiteral("listen"),
                              QCoreApplication::translate("CommandLine",
                                                          "The address the classroom listens on (every one unless "
                                                          "given)."),
                              QCoreApplication::translate("CommandLine", "address")};
    QCommandLineOption port{
        QStringLiteral("port"),
        QCoreApplication::translate("CommandLine", "The classroom's port (one the system chooses unless given)."),
        QCoreApplication::translate("CommandLine", "port")};
    QCommandLineOption delay{QStringLiteral("delay"),
                             QCoreApplication::translate("CommandLine",
                                                         "How long after the instructor's lamp each student's shows "
                                                         "it, in milliseconds (250)."),
                             QCoreApplication::translate("CommandLine", "ms")};
    QCommandLineOption wpm{QStringLiteral("wpm"),
                           QCoreApplication::translate("CommandLine",
                                                       "The speed the classroom's station reads or sends at first "
                                                       "(20)."),
                           QCoreApplication::translate("CommandLine", "speed")};
};

// The parser keeps copies; the returned set is what readClassroomOptions later uses to look up
// each option's value.
ClassroomOptions addClassroomOptions(QCommandLineParser& parser) {
    ClassroomOptions options;
    // The list holds pointers so that the options aren't copied just to loop over them.
    for (const QCommandLineOption* option : {&options.instructor, &options.student, &options.code, &options.name,
                                             &options.listen, &options.port, &options.delay, &options.wpm})
        parser.addOption(*option);
    return options;
}

// What the classroom's options ask for, into `station`; the error, if any.
QString readClassroomOptions(const QCommandLineParser& parser, const ClassroomOptions& options,
                             std::optional<ClassroomStation>* station) {
    const bool instructor = parser.isSet(options.instructor);
    const bool student = parser.isSet(options.student);
    // Without a role there is no station to fill, so the remaining classroom options are accepted
    // and have no effect.
    if (!instructor && !student) return {};
    if (instructor && student)
        return QCoreApplication::translate("CommandLine", "A station is an instructor's or a student's, not both.");
    if (student && (!parser.isSet(options.code) || !parser.isSet(options.name)))
        return QCoreApplication::translate("CommandLine", "A student's station needs --code and --name.");
    // Starts from the defaults of ClassroomStation; the port, delay and speed are overwritten only
    // when given.
    ClassroomStation request;
    request.instructor = instructor;
    request.url = parser.value(options.student);
    request.code = parser.value(options.code);
    request.name = parser.value(options.name);
    request.listen = parser.value(options.listen);
    // These start true so that an option not given counts as read. A failed conversion sets its
    // flag to false.
    bool portRead = true;
    bool delayRead = true;
    bool wpmRead = true;
    // toUShort also fails above 65535, so 70000 is refused here, while 0 passes and leaves the
    // choice to the system.
    if (parser.isSet(options.port)) request.port = parser.value(options.port).toUShort(&portRead);
    if (parser.isSet(options.delay)) request.delayMs = parser.value(options.delay).toInt(&delayRead);
    if (parser.isSet(options.wpm)) request.wpm = parser.value(options.wpm).toDouble(&wpmRead);
    // The limits themselves are allowed: a delay of 0 to 10000 ms and a speed of 5 to 60 WPM.
    if (!portRead || !delayRead || request.delayMs < 0 || request.delayMs > 10000 || !wpmRead || request.wpm < 5 ||
        request.wpm > 60)
        return QCoreApplication::translate("CommandLine", "The classroom's port, delay or speed is out of range.");
    // Stored only after every check has passed, so a rejected command line leaves the caller's
    // value as it was. With a null pointer the options are still checked, but nothing is kept.
    if (station) *station = request;
    return {};
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err,
                                     std::optional<ClassroomStation>* station) {
    if (argc <= 1) return std::nullopt;  // the usual start: no Qt work before the windows

    // A short-lived application object gives the help and version texts the program's name; QApplication comes
    // later, only when the program starts.
    QByteArray programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    // QCoreApplication keeps references to its argument count and array, so both are declared
    // before `names` and outlive it. It is given the program's name alone, which leaves the real
    // arguments for the parser and for the application made later.
    char* namesArgv[] = {programName.data(), nullptr};
    int namesArgc = 1;
    std::optional<QCoreApplication> names;
    // Qt allows one application object at a time, so one that already exists is used as it is.
    if (!QCoreApplication::instance()) {
        names.emplace(namesArgc, namesArgv);
        i18n::installTranslations();  // the help and the errors in the user's language
    }
    QCoreApplication::setApplicationVersion(QStringLiteral(BLINKORA_VERSION));
    const QString name = QCoreApplication::applicationName();

    // Built from argv itself, since the short-lived application knows only the name. The program's
    // name stays in front because parse() skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // Qt's "-platform xcb"
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Trains reading Morse code sent by a signal lamp."));
    // Help and version are ordinary options here, tested by hand below, so their text goes to
    // `out` and the caller receives a status.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);
    const ClassroomOptions classroom = addClassroomOptions(parser);

    QString error;
    // parse() only reports a failure, whereas process() would print the message and end the
    // program itself.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    }
    // Checked only when parsing succeeded, so the parser's own message is never replaced.
    if (error.isEmpty()) error = readClassroomOptions(parser, classroom, station);
    // Errors come before help: "--help extra" prints the complaint about "extra" and returns 2.
    if (!error.isEmpty()) {
        err << local8Bit(name) << ": " << local8Bit(error) << '\n'
            << local8Bit(QCoreApplication::translate("CommandLine", "Try '%1 --help' for the options.").arg(name))
            << '\n';
        return kUsageError;
    }
    // When both are given, help wins and the version isn't printed.
    if (parser.isSet(help)) {
        out << local8Bit(parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        out << local8Bit(name) << ' ' << local8Bit(QCoreApplication::applicationVersion()) << '\n';
        return 0;
    }
    // Returning destroys the short-lived application, which makes room for the one the caller
    // creates next.
    return std::nullopt;
}

#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "toolkit/translation.h"

namespace i18n {

QLocale messageLocale() {
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty()) break;
    }
    const QByteArray language = name.left(name.indexOf('.'));
    if (language.isEmpty() || language == "C" || language == "POSIX") return QLocale::c();
    return QLocale::system();
}

QString installTranslations(const QLocale& locale) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return {};

    // A second call replaces what the first installed, so the language is always the one last asked for.
    static const QString ours = QStringLiteral("blinkora-translation");
    for (QTranslator* earlier : application->findChildren<QTranslator*>(ours, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    toolkit::removeTranslation();

    // The program's own texts come first: where it has no translation for the system's languages, Qt's are left
    // out too, so its buttons never speak another language than the windows they are in.
    auto* program = new QTranslator(application);
    program->setObjectName(ours);
    if (!program->load(locale, QStringLiteral("blinkora"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete program;
        return {};
    }
    const QString language = program->language();
    auto* qt = new QTranslator(application);
    qt->setObjectName(ours);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(program);

    toolkit::installTranslation(
        [](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        },
        QLocale(language).decimalPoint().toStdString());
    return language;
}

QString localDecimal(const QString& number) {
    return QString::fromStdString(toolkit::localDecimal(number.toStdString()));
}

}  // namespace i18n

// The program in the user's language: its translation, and Qt's own for the standard buttons and the command line's
// help, chosen from the system locale's languages and installed on the running application. A locale with no
// translation (English, C) installs nothing, and every text stays exactly as written.
#pragma once

#include <QLocale>
#include <QString>

namespace i18n {

// The locale the program's messages follow: the system's, or C where the message locale (LC_ALL, else LC_MESSAGES,
// else LANG) is unset, C or POSIX. As with gettext, LANGUAGE's list of languages counts only under another locale, so
// LANG=C keeps the program in English whatever LANGUAGE says.
QLocale messageLocale();

// Installs the translations for the languages of `locale` on the application that exists now (made with it, and
// destroyed with it), the libraries without Qt included, in place of any installed before. Returns the language installed ("de_DE"), or an empty text
// when the program stays in English.
QString installTranslations(const QLocale& locale = messageLocale());

// A number printed by QLocale::c() (as "4.8"), with the decimal point of the language installed.
QString localDecimal(const QString& number);

}  // namespace i18n

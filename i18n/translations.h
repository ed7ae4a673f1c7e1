// The program in the user's language: its translation, and Qt's own for the standard buttons and the command line's
// help, chosen from the system locale's languages and installed on the running application. A locale with no
// translation (English, C) installs nothing, and every text stays exactly as written.
#pragma once

#include <QString>

namespace i18n {

// Installs the translations for the system's languages on the application that exists now (made before, and
// destroyed with it), the libraries without Qt included. Returns the language installed ("de"), or an empty text
// when the program stays in English.
QString installTranslations();

// A number printed by QLocale::c() (as "4.8"), with the decimal point of the language installed.
QString localDecimal(const QString& number);

}  // namespace i18n

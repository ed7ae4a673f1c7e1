#include "ui/widgets/supported_characters.h"

#include <QCoreApplication>

#include "toolkit/qt/dialogs.h"

namespace ui {

// The help text keeps the program's own layout and notes (docs/behaviour.md); its list names exactly the characters
// with a pattern: "w" is listed and the apostrophe is shown as "'". The letters come in as %1, the translation keeping
// them as they are. It keeps the lamp window's translation context, where its menu first showed it.
QString supportedCharactersText() {
    return QCoreApplication::translate("ui::LampWindow",
                                       "Supported characters :\r\n"
                                       "\r\n"
                                       "%1\r\n"
                                       "1 2 3 4 5 6 7 8 9 0 \r\n"
                                       " +  (end of transmission)\r\n"
                                       "= (break)   ,  . ? $ ( ) : - _ @ / \" ' ")
        .arg(QStringLiteral(
            "a b c d e f g h i j k l m n o p q r s t u v w x y z \u00e6 \u00f8 \u00e5 \u00fc \u00e4 \u00f6 \u00f1"));
}

void showSupportedCharacters() {
    QString text = supportedCharactersText();
    toolkit::qt::showMessage(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace ui

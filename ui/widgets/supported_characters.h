// Help > Supported characters, from the lamp window's menu and the control panel's alike: the program's own list of
// the characters with a pattern, in a message box.
#pragma once

#include <QString>

namespace ui {

// The list as the box shows it, in the language installed (its lines apart by CR LF).
QString supportedCharactersText();
// The list in the program's message box.
void showSupportedCharacters();

}  // namespace ui

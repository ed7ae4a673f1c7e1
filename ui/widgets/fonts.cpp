/*
 * Builds a pixel-sized font, with a style hint for choosing a substitute.
 */
#include "ui/widgets/fonts.h"

namespace ui {

QFont sansSerif(int pixelHeight) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace ui

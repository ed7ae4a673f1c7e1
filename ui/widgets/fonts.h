// The program's fonts: the system's default sans-serif at the pixel heights the windows were laid out for.
#pragma once

#include <QFont>

namespace ui {

QFont sansSerif(int pixelHeight);

}  // namespace ui

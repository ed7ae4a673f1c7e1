// The manual page blinkora(1), written from the texts the program shows: its --help and the Getting started page, so
// the three never disagree.
#pragma once

#include <QString>

struct ManualPageTexts {
    QString help;            // what --help prints
    QString gettingStarted;  // the Getting started page, as the simple HTML its window shows
    QString version;         // "2.31"
    QString date;            // "2026-12-16"
};

// The page in roff (the man macros).
QString manualPage(const ManualPageTexts& texts);

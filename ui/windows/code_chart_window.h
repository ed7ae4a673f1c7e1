// The code chart (Help > Code chart): every character the lamp sends with its flashes drawn to scale, in sections
// (letters, digits, punctuation, Nordic and accented letters), the few the lamp sends otherwise than standard Morse
// marked with a note, and what happens to every other character. Its rows come from trainer::codeChart, so from the
// engine's own table. Not modal; Escape closes it.
#pragma once

#include <QDialog>

namespace ui {

class CodeChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit CodeChartWindow(QWidget* parent = nullptr);
};

}  // namespace ui

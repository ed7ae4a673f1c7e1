// Getting started (Help > Getting started, F1): one screenful of plain rich text on how to take the first lesson and
// go on from there, with a link to the code chart. Not modal, not kept above other windows; Escape closes it.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace ui {

class GettingStartedWindow : public QDialog {
    Q_OBJECT
public:
    explicit GettingStartedWindow(QWidget* parent = nullptr);

    // The page's source, as a translation is looked up by: the pass mark's figures stand as %1 (the percent) and %2
    // (the characters).
    static const QString source;
    // The page in English with the pass mark filled in, as the manual page gives it.
    static const QString text;

signals:
    // The text's link to the code chart was followed.
    void codeChartRequested();

private:
    // A page longer than the English (a translation) widens the window until it reads without scrolling, as far as
    // the screen allows; the English page fits as it is.
    void widenToFit(QTextBrowser& view);
};

}  // namespace ui

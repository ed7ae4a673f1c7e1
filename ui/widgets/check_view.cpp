#include "ui/widgets/check_view.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "i18n/translations.h"

namespace ui {

using trainer::Mark;

namespace {

constexpr std::size_t kColumnsPerLine = 60;
constexpr std::size_t kMistakesShown = 8;

// The look of a character by its mark, on the sent row and on the typed row. Dark tones on light tints stay readable
// for a reader who cannot tell red from green by hue alone: wrong is also bold, missed also underlined. Each tone
// reads at 4.5:1 or better on its tint (wrong 4.7:1; on the deeper tint it had, 4.1:1).
QString styleOf(Mark mark) {
    switch (mark) {
        case Mark::Correct:
            return QStringLiteral("color:#1a7f37;");
        case Mark::Wrong:
            return QStringLiteral("color:#cf222e;background-color:#ffebe9;font-weight:bold;");
        case Mark::Missed:
            return QStringLiteral("color:#a04100;background-color:#ffe2c4;text-decoration:underline;");
        case Mark::Extra:
            return QStringLiteral("color:#0550ae;background-color:#d4ecff;");
        case Mark::NotYet:
            return QStringLiteral("color:#57606a;");
    }
    return {};
}

QString textOf(toolkit::Code code) {
    const char32_t unicode = toolkit::unicodeFromCode(code);
    return QString::fromUcs4(&unicode, 1);
}

// One side of a column: the character, "·" where this side has none, and a visible "␣" for a word break that is not
// copied right.
QString cellOf(const trainer::AlignedPair& pair, bool sentSide) {
    const toolkit::Code code = sentSide ? pair.sent : pair.typed;
    if (!sentSide && pair.mark == Mark::NotYet) return QStringLiteral(" ");
    if ((sentSide && pair.mark == Mark::Extra) || (!sentSide && pair.mark == Mark::Missed)) return QStringLiteral("·");
    if (code == ' ' && pair.mark != Mark::Correct) return QStringLiteral("\u2423");
    return textOf(code);
}

// One row of one line: runs of equal marks in one span each.
QString rowHtml(const std::vector<trainer::AlignedPair>& pairs, std::size_t begin, std::size_t end, bool sentSide) {
    QString html;
    std::size_t run = begin;
    while (run < end) {
        const Mark mark = pairs[run].mark;
        QString text;
        std::size_t i = run;
        for (; i < end && pairs[i].mark == mark; ++i) text += cellOf(pairs[i], sentSide);
        html += QStringLiteral("<span style=\"%1\">%2</span>").arg(styleOf(mark), text.toHtmlEscaped());
        run = i;
    }
    return html;
}

QString nameOf(toolkit::Code code) {
    return code == ' ' ? QCoreApplication::translate("CheckView", "word break") : textOf(code);
}

// `label` padded with spaces to `width` characters, so the rows of a pair start in the same column.
QString padded(const QString& label, qsizetype width) {
    return label + QString(width - label.size(), QLatin1Char(' '));
}

}  // namespace

QString alignmentHtml(const std::vector<trainer::AlignedPair>& pairs) {
    const QString label = QStringLiteral("<span style=\"color:#57606a\">%1</span>");
    const QString sent = QCoreApplication::translate("CheckView", "sent");
    const QString typed = QCoreApplication::translate("CheckView", "typed");
    const qsizetype width = std::max(sent.size(), typed.size()) + 1;
    QStringList lines;  // a sent row, its typed row and a blank line between pairs of rows
    for (std::size_t begin = 0; begin < pairs.size(); begin += kColumnsPerLine) {
        const std::size_t end = std::min(pairs.size(), begin + kColumnsPerLine);
        if (begin > 0) lines << QString();
        lines << label.arg(padded(sent, width).toHtmlEscaped()) + rowHtml(pairs, begin, end, true);
        lines << label.arg(padded(typed, width).toHtmlEscaped()) + rowHtml(pairs, begin, end, false);
    }
    return QStringLiteral("<pre style=\"margin:0\">") + lines.join(QLatin1Char('\n')) + QStringLiteral("</pre>");
}

QString accuracyText(const trainer::CopyCheck& check) {
    if (!check.accuracyPercent) {
        return check.notYetCopied > 0 ? QCoreApplication::translate("CheckView", "Nothing copied yet")
                                      : QCoreApplication::translate("CheckView", "Nothing sent yet");
    }
    return QCoreApplication::translate("CheckView", "Accuracy %1 %")
        .arg(i18n::localDecimal(QString::number(*check.accuracyPercent, 'f', 1)));
}

QString countsText(const trainer::CopyCheck& check) {
    if (!check.accuracyPercent) {
        return check.notYetCopied > 0
                   ? QCoreApplication::translate("CheckView", "Type what the lamp shows, then Check.")
                   : QCoreApplication::translate("CheckView", "Press Start on the control panel, then Check.");
    }
    QString text =
        check.editDistance == 1
            ? QCoreApplication::translate("CheckView", "1 error in %1 characters sent, word breaks included")
                  .arg(check.charactersSent)
            : QCoreApplication::translate("CheckView", "%1 errors in %2 characters sent, word breaks included")
                  .arg(check.editDistance)
                  .arg(check.charactersSent);
    if (check.notYetCopied > 0) {
        text += QCoreApplication::translate("CheckView", "; %1 sent but not yet copied").arg(check.notYetCopied);
    }
    if (check.sentSkipped > 0) {
        text += QCoreApplication::translate("CheckView", "; only the last %1 checked").arg(trainer::kMaxChecked);
    }
    return text;
}

QString mistakesText(const std::vector<trainer::Mistake>& mistakes) {
    if (mistakes.empty()) return QCoreApplication::translate("CheckView", "No mistakes.");
    QStringList items;
    for (std::size_t i = 0; i < mistakes.size() && i < kMistakesShown; ++i) {
        const trainer::Mistake& mistake = mistakes[i];
        QString what;
        switch (mistake.mark) {
            case Mark::Wrong:
                what = QCoreApplication::translate("CheckView", "%1 -> %2")
                           .arg(nameOf(mistake.sent), nameOf(mistake.typed));
                break;
            case Mark::Missed:
                what = QCoreApplication::translate("CheckView", "missed %1").arg(nameOf(mistake.sent));
                break;
            case Mark::Extra:
                what = QCoreApplication::translate("CheckView", "extra %1").arg(nameOf(mistake.typed));
                break;
            case Mark::Correct:
            case Mark::NotYet:
                break;
        }
        items << (mistake.count == 1
                      ? QCoreApplication::translate("CheckView", "%1 once").arg(what)
                      : QCoreApplication::translate("CheckView", "%1 %2 times").arg(what).arg(mistake.count));
    }
    return QCoreApplication::translate("CheckView", "Most often: %1.").arg(items.join(QStringLiteral(", ")));
}

QString alignmentLegendHtml() {
    return QCoreApplication::translate(
               "CheckView",
               "<span style=\"%1\">right</span> &nbsp; <span style=\"%2\">wrong</span> "
               "&nbsp; <span style=\"%3\">missed</span> &nbsp; "
               "<span style=\"%4\">extra</span> &nbsp; <span style=\"%5\">not yet copied</span> "
               "&nbsp; \u2423 a word break, \u00B7 nothing")
        .arg(styleOf(Mark::Correct), styleOf(Mark::Wrong), styleOf(Mark::Missed), styleOf(Mark::Extra),
             styleOf(Mark::NotYet));
}

}  // namespace ui

/*
 * Builds a roff page from the printed help and a small HTML text. manualPage walks the help line
 * by line, picking out the usage, the description and the options, while gettingStartedSection
 * turns each HTML block into a macro. Source text is escaped before the page's own macros and font
 * changes are added, since escaping afterwards would spoil them. The program's name and summary
 * are taken from the help, so they change with it.
 */
#include "app/manual_page.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Text as roff reads it: a backslash doubled, a line that would start with a control character protected.
QString escaped(QString text) {
    // Backslashes go first, because the next replacement adds some that must not be escaped again:
    // "-h" becomes "\-h".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    return text;
}

QString protectLineStart(const QString& line) {
    // "\&" prints nothing but takes the first place in the line, so ".conf" is read as text and
    // not as a request.
    return line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')) ? QStringLiteral("\\&") + line
                                                                                   : line;
}

// The inline HTML of one paragraph as roff text: bold kept, links as their text, entities decoded, white space folded.
QString inlineText(QString html) {
    // Folding also removes line breaks, so only the start of the whole text needs protecting at
    // the end.
    html.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    html.replace(QRegularExpression(QStringLiteral("<a [^>]*>")), QString());
    html.replace(QStringLiteral("</a>"), QString());
    html.replace(QRegularExpression(QStringLiteral("</?p>")), QString());
    // Entities last but the ampersand, which could make a new one.
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&hellip;"), QStringLiteral("..."));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // Done last, "&amp;lt;" ends as the literal "&lt;"; done first, it would turn into "<".
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Escaped before the bold tags are replaced, or the backslashes of "\fB" and "\fR" would be
    // escaped as well.
    QString text = escaped(html.trimmed());
    text.replace(QStringLiteral("<b>"), QStringLiteral("\\fB"));
    text.replace(QStringLiteral("</b>"), QStringLiteral("\\fR"));
    return protectLineStart(text);
}

// The Getting started page's headings, paragraphs and lists as man macros; its first heading is the section's.
QString gettingStartedSection(const QString& html) {
    QString roff;
    int item = 0;
    bool numbered = false;
    // One group takes part in each match and the others stay null, which tells the kinds of block
    // apart. A list item is matched up to its closing tag, so a paragraph inside it isn't found
    // again as a block of its own.
    static const QRegularExpression block(
        QStringLiteral("<h2>(.*?)</h2>|<h3>(.*?)</h3>|<(ol|ul)>|<li>(.*?)</li>|<p>(.*?)</p>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : block.globalMatch(html)) {
        if (!match.captured(1).isNull()) {
            roff += QStringLiteral(".SH ") + inlineText(match.captured(1)).toUpper() + QLatin1Char('\n');
        } else if (!match.captured(2).isNull()) {
            roff += QStringLiteral(".SS ") + inlineText(match.captured(2)) + QLatin1Char('\n');
        } else if (!match.captured(3).isNull()) {
            // Each list sets its own kind and starts counting again, so the second item of any
            // ordered list is marked "2.".
            numbered = match.captured(3) == QLatin1String("ol");
            item = 0;
        } else if (!match.captured(4).isNull()) {
            const QString mark = numbered ? QStringLiteral("%1.").arg(++item) : QStringLiteral("\\(bu");
            roff += QStringLiteral(".IP %1 4\n").arg(mark) + inlineText(match.captured(4)) + QLatin1Char('\n');
        } else {
            roff += QStringLiteral(".PP\n") + inlineText(match.captured(5)) + QLatin1Char('\n');
        }
    }
    return roff;
}

}  // namespace

QString manualPage(const ManualPageTexts& texts) {
    const QStringList lines = texts.help.split(QLatin1Char('\n'));
    QString usage;
    QString description;
    QString options;
    bool inOptions = false;
    // "  -h, --help     Displays this help and exits."
    static const QRegularExpression option(QStringLiteral("^\\s+(-\\S.*?)\\s{2,}(\\S.*)$"));
    for (const QString& line : lines) {
        // The prefix "Usage: " is seven characters long; what follows is the program's name and
        // its arguments.
        if (line.startsWith(QLatin1String("Usage: "))) {
            usage = line.mid(7).trimmed();
        } else if (line == QLatin1String("Options:")) {
            inOptions = true;
        } else if (inOptions) {
            // Two or more spaces separate the names from the description, so the single space in
            // "-h, --help" doesn't split them.
            const QRegularExpressionMatch match = option.match(line);
            if (!match.hasMatch()) continue;
            QString names = escaped(match.captured(1));
            // Works on escaped names, hence the search for "\-". In "--code <code>" the option
            // turns bold and the value's name stays plain.
            names.replace(QRegularExpression(QStringLiteral("(\\\\-[^,\\s]*)")), QStringLiteral("\\fB\\1\\fR"));
            options += QStringLiteral(".TP\n") + protectLineStart(names) + QLatin1Char('\n') +
                       protectLineStart(escaped(match.captured(2))) + QLatin1Char('\n');
        } else if (!line.trimmed().isEmpty() && description.isEmpty() && !usage.isEmpty()) {
            // Only the first line with text between the usage and the options is kept.
            description = line.trimmed();
        }
    }
    const QString name = usage.section(QLatin1Char(' '), 0, 0);
    QString summary = description;
    // The NAME section wants a phrase, not a sentence: "Trains reading." would become "trains
    // reading".
    if (summary.endsWith(QLatin1Char('.'))) summary.chop(1);
    if (!summary.isEmpty()) summary[0] = summary[0].toLower();

    QString roff;
    roff += QStringLiteral(".TH %1 1 %2 \"%3 %4\" \"User Commands\"\n")
                .arg(name.toUpper(), texts.date, name, texts.version);
    roff += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(name, escaped(summary));
    roff += QStringLiteral(".SH SYNOPSIS\n\\fB%1\\fR %2\n").arg(name, escaped(usage.section(QLatin1Char(' '), 1)));
    roff += QStringLiteral(".SH DESCRIPTION\n") + protectLineStart(escaped(description)) + QLatin1Char('\n');
    // Added as it is, because its texts were escaped line by line and it already holds macros.
    roff += QStringLiteral(".SH OPTIONS\n") + options;
    roff += gettingStartedSection(texts.gettingStarted);
    // This text is already roff, with its hyphens and fonts marked by hand, so it must not pass
    // through escaped().
    roff += QStringLiteral(
        ".SH ENVIRONMENT\n"
        ".TP\n"
        "\\fBLANGUAGE\\fR, \\fBLC_ALL\\fR, \\fBLC_MESSAGES\\fR, \\fBLANG\\fR\n"
        "The language of the windows, the messages and \\-\\-help: German under a German locale (de_DE.UTF-8, say), "
        "English under any other.\n"
        ".SH FILES\n"
        ".TP\n"
        "\\fI$XDG_CONFIG_HOME/blinkora/blinkora.conf\\fR (\\fI~/.config/blinkora/\\fR)\n"
        "The remembered settings, written only when File > Remember settings is ticked.\n"
        ".TP\n"
        "\\fI$XDG_DATA_HOME/blinkora/record.sqlite\\fR (\\fI~/.local/share/blinkora/\\fR)\n"
        "The training record, written only after you agree to keep your results.\n");
    return roff;
}

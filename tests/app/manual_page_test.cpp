// The manual page written from --help and the Getting started page: sections, options, lists and text roff must not
// read as its own.
#include "app/manual_page.h"

#include <gtest/gtest.h>

namespace {

// Feeds manualPage a fixed help text, an HTML page, a version and a date, and compares parts of
// the roff it returns. The first test leaves the HTML empty to look at what comes from the help;
// the second looks only at the section made from the HTML.
const QString kHelp = QStringLiteral(
    "Usage: blinkora [options]\n"
    "Trains reading Morse code sent by a signal lamp.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays this help and exits.\n"
    "  -v, --version  Displays the version and exits.\n");

TEST(ManualPage, HelpGivesTheNameSynopsisAndOptions) {
    const QString page = manualPage({kHelp, QString(), QStringLiteral("2.31"), QStringLiteral("2026-12-16")});
    EXPECT_TRUE(page.startsWith(".TH BLINKORA 1 2026-12-16 \"blinkora 2.31\" \"User Commands\"\n")) << page.toStdString();
    EXPECT_TRUE(page.contains(".SH NAME\nblinkora \\- trains reading Morse code sent by a signal lamp\n"));
    EXPECT_TRUE(page.contains(".SH SYNOPSIS\n\\fBblinkora\\fR [options]\n"));
    // The run of spaces in the help parts the option names from their description, and each hyphen
    // in a name is escaped.
    EXPECT_TRUE(page.contains(".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nDisplays this help and exits.\n"));
    EXPECT_TRUE(page.contains(".TP\n\\fB\\-v\\fR, \\fB\\-\\-version\\fR\nDisplays the version and exits.\n"));
    // The variables that choose the language come before the files.
    EXPECT_LT(page.indexOf(".SH ENVIRONMENT\n.TP\n\\fBLANGUAGE\\fR"), page.indexOf(".SH FILES\n"));
    // indexOf gives -1 for a missing text, which would also count as coming before the files, so
    // the heading's presence is checked by itself.
    EXPECT_NE(page.indexOf(".SH ENVIRONMENT\n"), -1);
}

TEST(ManualPage, GettingStartedBecomesSectionsListsAndSafeText) {
    const QString html = QStringLiteral(
        "<h2>Getting started</h2>"
        "<p>A lamp &gt; a key.</p>"
        "<ol><li><p><b>One</b>: Tools &gt; Control panel.</p></li><li><p>Two</p></li></ol>"
        "<h3>More</h3>"
        "<ul><li><p>Speed&hellip; (Ctrl+M)</p></li></ul>"
        "<ol><li><p>Again one</p></li></ol>"
        "<p>.hidden \\ back 'quote</p>"
        "<p>See <a href=\"#x\">the chart</a>.</p>");
    const QString page = manualPage({kHelp, html, QStringLiteral("2.31"), QStringLiteral("2026-12-16")});
    // Compared as one unbroken run, so order and line breaks count too. The second numbered list
    // starts again at 1, and the link keeps only its words. A leading dot would be read as a
    // request, hence the \& before it; the backslash becomes \e, while a quote inside a line needs
    // nothing.
    const QString expected = QStringLiteral(
        ".SH GETTING STARTED\n"
        ".PP\nA lamp > a key.\n"
        ".IP 1. 4\n\\fBOne\\fR: Tools > Control panel.\n"
        ".IP 2. 4\nTwo\n"
        ".SS More\n"
        ".IP \\(bu 4\nSpeed... (Ctrl+M)\n"
        ".IP 1. 4\nAgain one\n"
        ".PP\n\\&.hidden \\e back 'quote\n"
        ".PP\nSee the chart.\n");
    EXPECT_TRUE(page.contains(expected)) << page.toStdString();
}

}  // namespace

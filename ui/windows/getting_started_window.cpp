#include "ui/windows/getting_started_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "toolkit/qt/accessible.h"
#include "trainer/learner_place.h"
#include "ui/widgets/fonts.h"

namespace ui {

namespace {

const QString kCodeChartLink = QStringLiteral("#code-chart");

// The page in English; the window shows it in the language installed, the pass mark filled in (%1 the percent, %2
// the characters). A translation keeps its markup, the link's target and the two figures.
constexpr const char* kPage = QT_TRANSLATE_NOOP(
    "ui::GettingStartedWindow",
    "<h2>Getting started</h2>"
    "<p>Blinkora teaches you to read Morse code from a signal lamp. The lamp is the small striped circle in the main "
    "window: it lights up for every dot and dash.</p>"
    "<ol>"
    "<li><p><b>Open the control panel</b>: Tools &gt; Control panel. It holds the text to send, Start and Stop, the "
    "lamp's size and colour, and the Training menu; the keys below work in the control panel.</p></li>"
    "<li><p><b>Take lesson 1</b>: Training &gt; Next lesson (Ctrl+L). It stops any sending, introduces the lesson's "
    "new character, fills the memo with the lesson's groups (hidden, so you cannot read them there) and starts the "
    "lamp.</p></li>"
    "<li><p><b>Read blind and write down what you see</b>: watch the lamp, not the memo. Write each character as "
    "soon as you recognise it; when one escapes you, leave it out and go on with the next.</p></li>"
    "<li><p><b>Check your copy</b>: Ctrl+K opens Check copy. Type what you wrote down and press Ctrl+Return: it "
    "shows your score and your most frequent mistakes.</p></li>"
    "<li><p><b>Go on to the next lesson</b> when a check scores %1 % over %2: Training &gt; Next lesson adds a new "
    "character. Below that, repeat the lesson.</p></li>"
    "</ol>"
    "<p>Keep, at the first check, keeps your results in ~/.local/share/blinkora/record.sqlite and your settings in "
    "~/.config/blinkora/blinkora.conf (or under $XDG_DATA_HOME, $XDG_CONFIG_HOME); Training &gt; Keep my results "
    "and File &gt; Remember settings each stop one.</p>"
    "<h3>Speed and the screen</h3>"
    "<ul>"
    "<li><p>Training &gt; Speed in words per minute&hellip; (Ctrl+M) sets how fast the lamp sends.</p></li>"
    "<li><p>F11 shows the lamp full screen; Escape or F11 again returns to the window.</p></li>"
    "</ul>"
    "<h3>The code</h3>"
    "<p>Help &gt; <a href=\"#code-chart\">Code chart</a> shows every character the lamp sends with its dots and "
    "dashes, and the few it sends otherwise than standard Morse.</p>");

QString withPassMark(const QString& page) {
    return page.arg(QString::number(trainer::kPassPercent, 'f', 0), QString::number(trainer::kPassCharacters));
}

}  // namespace

const QString GettingStartedWindow::source = QString::fromUtf8(kPage);
const QString GettingStartedWindow::text = withPassMark(QString::fromUtf8(kPage));

GettingStartedWindow::GettingStartedWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GettingStartedWindow"));
    setWindowTitle(tr("Getting started"));

    auto* view = new QTextBrowser;
    view->setObjectName(QStringLiteral("gettingStartedText"));
    view->setOpenLinks(false);
    view->setFont(sansSerif(15));
    view->setHtml(withPassMark(tr(kPage)));
    toolkit::qt::setAccessibleText(view, tr("Getting started"),
                                   tr("How to take the first lesson and go on from there; Tab reaches the link to "
                                      "the code chart"));
    connect(view, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.toString() == kCodeChartLink) emit codeChartRequested();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    toolkit::qt::setAccessibleText(close, tr("Close"), tr("Closes Getting started (Escape)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);
    resize(640, 730);
    widenToFit(*view);
    // Where the screen beside the panel and the lamp has less room, the window placer makes it smaller, no smaller
    // than this, and the page scrolls.
    setMinimumSize(480, 480);
}

void GettingStartedWindow::widenToFit(QTextBrowser& view) {
    // The page's room at this size: the view's inside, which the page fills while it needs no scroll bar.
    layout()->activate();
    const int frame = 2 * view.frameWidth();
    const int besideText = width() - view.width() + frame;
    const int textHeight = view.height() - frame;
    const QScreen* screen = this->screen();
    const int widest = screen ? screen->availableGeometry().width() - 40 : width();
    // Measured on a copy: the view lays its own page out again whenever its scroll bar comes or goes.
    const std::unique_ptr<QTextDocument> page(view.document()->clone());
    int wide = width();
    for (; wide < widest; wide += 20) {
        page->setTextWidth(wide - besideText);
        if (page->size().height() <= textHeight) break;
    }
    resize(std::max(width(), std::min(wide, widest)), height());
}

}  // namespace ui

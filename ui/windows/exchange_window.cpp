/*
 * Runs the window in which the learner exchanges flashing-light signals with a simulated ship.
 * Keyed events go from the learner's key into the exchange, which answers by handing signals to
 * the lamp station; the station reports each one sent, and the exchange moves on. The exchange
 * calls back as a listener whenever its transcript or state changes, and those callbacks redraw
 * the window from the exchange's own data. Starting draws a message, resets the key and station
 * and begins afresh. A received message is checked on the learner's request, a sent one as soon as
 * the exchange is done, and both results are shown by the same method.
 */
#include "ui/windows/exchange_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "exchange/messages.h"
#include "toolkit/errors.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/guard.h"
#include "toolkit/utf8.h"
#include "trainer/signals.h"
#include "ui/widgets/check_view.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/lamp_shape.h"

namespace ui {

namespace {

// The program's station after DE.
constexpr std::u32string_view kShipIdentity = U"dlqr";

// Codes become UTF-32 first and then a QString; text from the exchange passes through here before
// it reaches a label or the transcript.
QString shown(std::u32string_view codes) { return QString::fromStdU32String(toolkit::unicodeFromCodes(codes)); }

// Picks the instruction from role and state alone. The identity and wait requests are not states,
// so showStatus tests for them before it falls back on this.
QString statusFor(exchange::Role role, exchange::State state) {
    using exchange::State;
    const bool receiving = role == exchange::Role::Receiving;
    switch (state) {
        case State::Idle:
            return ExchangeWindow::tr("Choose to receive or to send, then Start. The space bar is your key.");
        case State::Calling:
            return receiving ? ExchangeWindow::tr("The ship is calling you: answer TTT.")
                             : ExchangeWindow::tr("Call the ship: AA AA AA, until it answers TTTT.");
        case State::Identity:
            return receiving ? ExchangeWindow::tr("The ship gives its identity after DE: answer T.")
                             : ExchangeWindow::tr("Send DE and your identity; the ship answers T.");
        case State::Text:
            return receiving ? ExchangeWindow::tr("Answer T to each word you read; RPT asks for it again.")
                             : ExchangeWindow::tr(
                                   "Send the message a word at a time, each after the ship's T; "
                                   "EEEEEEEE erases a word. End with AR.");
        case State::Ending:
            return receiving ? ExchangeWindow::tr("AR ends the message: answer R.") : ExchangeWindow::tr("The ship answers R.");
        case State::Copy:
            return ExchangeWindow::tr("Type the message you read, then Ctrl+Return.");
        case State::Done:
            return receiving ? ExchangeWindow::tr("Your copy, checked. Start for another exchange.")
                             : ExchangeWindow::tr("What the ship received, checked. Start for another exchange.");
    }
    // Each case above returns, so this is reached only by a value outside the listed states, and
    // gives an empty label.
    return {};
}

// The messages' sources, in the box's order.
enum Source { BuiltIn, FromFile, CodeGroups };
// Five one-letter groups with a space between them make a message of nine codes.
constexpr std::size_t kCodeGroupsSent = 5;

}  // namespace

// The learner's key as the exchange uses it: the lesson asked of the program's host, but the light on the learner's
// own lamp, in the lamp colour, so the ship's lamp and theirs never darken each other. The key takes nothing: the lamp
// stays the ship's.
class ExchangeWindow::OwnLampKeying : public KeyingHost, private engine::LampOutput {
public:
    // The lamp is created as a child of the window, so Qt deletes it with the window's other
    // children. That happens after the window's members are gone, so m_lamp stays valid for as
    // long as this object lives. Both hosts are held by reference and must outlive it.
    OwnLampKeying(KeyingHost& host, const ExchangeHost& exchangeHost, QWidget* parent)
        : m_host(host), m_exchangeHost(exchangeHost), m_lamp(new LampShape(parent)) {}
    LampShape* lamp() const { return m_lamp; }

    // Passes itself as the lamp output, so the brush chosen by showLamp comes back through
    // setLampBrush to the small lamp. The colour is asked of the host at each call, so a changed
    // colour shows from the next press or release.
    void setKeyLit(bool lit) override { engine::showLamp(*this, lit, m_exchangeHost.lampColor(), false); }
    // This and the three getters below pass straight to the program's host, so the key here
    // follows the same lesson and keyer settings as elsewhere.
    std::optional<int> lesson() const override { return m_host.lesson(); }
    keying::KeyerMode keyerMode() const override { return m_host.keyerMode(); }
    toolkit::Millis keyerDotMs() const override { return m_host.keyerDotMs(); }
    std::optional<double> keyingDotMs() const override { return m_host.keyingDotMs(); }

private:
    // The caption, window colour and click are dropped: of what showLamp may ask of an output,
    // only the brush has a place on the small lamp.
    void setFeedbackCaption(const toolkit::CodeText&) override {}
    void setLampBrush(const engine::LampBrush& brush) override { m_lamp->setLampBrush(brush); }
    void setLampWindowColor(toolkit::Rgb) override {}
    void playClick() override {}

    KeyingHost& m_host;
    const ExchangeHost& m_exchangeHost;
    LampShape* m_lamp;  // a child of the window
};

// Members are initialised in the header's order, not by this list. m_ownKeying must stay declared
// before m_key, which is given a reference to it, and m_copyRow before m_copyField, which takes it
// as parent. The lambdas only capture the window here and reach m_station and m_exchange when they
// are called.
ExchangeWindow::ExchangeWindow(toolkit::Scheduler& scheduler, ExchangeHost& host, KeyingHost& keyingHost,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_host(host),
      m_ownKeying(std::make_unique<OwnLampKeying>(keyingHost, host, this)),
      m_station(scheduler, host.lamp()),
      m_exchange(scheduler, [this](const toolkit::CodeText& signal) { m_station.send(signal); }),
      m_random(std::random_device{}()),
      m_key(scheduler, *m_ownKeying, *this,
            [this](const std::vector<keying::Event>& events) {
                // The key delivers events in batches; they are fed to the exchange one at a time,
                // in order.
                for (const keying::Event& event : events) m_exchange.keyed(event);
            }),
      m_receivingButton(new QRadioButton(tr("&Receive"), this)),
      m_sendingButton(new QRadioButton(tr("&Send"), this)),
      m_sourceBox(new QComboBox(this)),
      m_procedureBox(new QCheckBox(tr("The ship asks your &identity and waits (CS, AS)"), this)),
      m_fileField(new QLineEdit(this)),
      m_browseButton(new QPushButton(tr("&Browse..."), this)),
      m_startButton(new QPushButton(tr("S&tart"), this)),
      m_statusLabel(new QLabel(this)),
      m_messageLabel(new QLabel(this)),
      m_transcriptView(new QPlainTextEdit(this)),
      m_copyRow(new QWidget(this)),
      m_copyField(new QLineEdit(m_copyRow)),
      m_accuracyLabel(new QLabel(this)),
      m_alignmentView(new QTextEdit(this)) {
    setObjectName(QStringLiteral("ExchangeWindow"));
    setWindowTitle(tr("Flashing-light exchange"));
    // Set before the bold font is made below, since that one starts as a copy of the window's
    // font.
    setFont(ui::sansSerif(13));
    QFont monospace = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    monospace.setPixelSize(14);

    m_receivingButton->setObjectName(QStringLiteral("receivingButton"));
    m_sendingButton->setObjectName(QStringLiteral("sendingButton"));
    // The two radio buttons share a parent, so Qt keeps them exclusive; start reads only the
    // sending button and takes anything else as receiving.
    m_receivingButton->setChecked(true);
    m_sourceBox->setObjectName(QStringLiteral("sourceBox"));
    // The order must match the Source enum, because the box's index is compared with its values: 0
    // built in, 1 file, 2 code groups. A new source needs its place in both.
    m_sourceBox->addItems(
        {tr("Built-in messages"), tr("Messages from a file"), tr("Code groups: single-letter signals (YU)")});
    m_procedureBox->setObjectName(QStringLiteral("procedureBox"));
    m_fileField->setObjectName(QStringLiteral("fileField"));
    m_fileField->setPlaceholderText(tr("One message a line"));
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setDefault(true);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    m_statusLabel->setFont(bold);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_transcriptView->setObjectName(QStringLiteral("transcriptView"));
    m_transcriptView->setReadOnly(true);
    m_transcriptView->setFont(monospace);
    m_copyField->setObjectName(QStringLiteral("copyField"));
    m_copyField->setFont(monospace);
    m_copyField->setPlaceholderText(tr("The message as you read it; Ctrl+Return checks it"));
    m_accuracyLabel->setObjectName(QStringLiteral("accuracyLabel"));
    m_accuracyLabel->setWordWrap(true);
    m_alignmentView->setObjectName(QStringLiteral("alignmentView"));
    m_alignmentView->setReadOnly(true);
    m_alignmentView->setFont(monospace);
    m_alignmentView->setLineWrapMode(QTextEdit::NoWrap);
    // Caps the comparison at about six lines of text, so the transcript keeps the spare height.
    m_alignmentView->setMaximumHeight(6 * QFontMetrics(monospace).lineSpacing());
    // Hidden until there is something to show: the comparison until a result, the message until a
    // sending exchange starts or a result comes.
    m_alignmentView->hide();
    m_messageLabel->hide();
    using toolkit::qt::setAccessibleText;
    setAccessibleText(m_receivingButton, tr("Receive"), tr("The ship calls and sends its message; you answer and copy"));
    setAccessibleText(m_sendingButton, tr("Send"), tr("You call the ship and send a message; the ship answers"));
    setAccessibleText(m_sourceBox, tr("Messages"), tr("Where the messages come from: built in, or a file of yours"));
    setAccessibleText(m_procedureBox, tr("Identity and wait"),
                      tr("Receiving, the ship asks your identity with CS and sends AS once before a word; sending, "
                         "it asks with CS when your signal goes on without DE and sends AS once after a word, then K"));
    setAccessibleText(m_fileField, tr("Message file"), tr("A text file of one message a line"));
    setAccessibleText(m_browseButton, tr("Browse for a message file"), tr("Chooses the file of messages"));
    setAccessibleText(m_startButton, tr("Start the exchange"), tr("Starts or starts again the exchange chosen"));
    m_statusLabel->setAccessibleDescription(tr("Where the exchange stands and what to do next"));
    m_messageLabel->setAccessibleDescription(tr("The message, shown once the exchange has ended"));
    setAccessibleText(m_transcriptView, tr("Transcript"), tr("Both stations' signals as they pass"));
    setAccessibleText(m_copyField, tr("Copy"), tr("The message as you read it; Ctrl+Return checks it"));
    m_accuracyLabel->setAccessibleDescription(tr("The accuracy of your copy"));
    setAccessibleText(m_alignmentView, tr("Comparison"),
                      tr("What was sent over what you typed, character by character"));

    auto* sourceLabel = new QLabel(tr("&Messages:"), this);
    sourceLabel->setBuddy(m_sourceBox);
    auto* fileLabel = new QLabel(tr("&File:"), this);
    sourceLabel->setAccessibleDescription(tr("Names the list of message sources beside it"));
    fileLabel->setAccessibleDescription(tr("Names the message file field beside it"));
    fileLabel->setBuddy(m_fileField);
    // A child of the row rather than of the window, so that hiding m_copyRow in start hides the
    // label with its field.
    auto* copyLabel = new QLabel(tr("&Copy:"), m_copyRow);
    copyLabel->setAccessibleDescription(tr("Names the copy field beside it"));
    copyLabel->setBuddy(m_copyField);
    auto* roleRow = new QHBoxLayout;
    roleRow->addWidget(m_receivingButton);
    roleRow->addWidget(m_sendingButton);
    roleRow->addStretch(1);
    auto* ownLampLabel = new QLabel(tr("Your lamp:"), this);
    ownLampLabel->setAccessibleDescription(tr("Names your own lamp beside it"));
    // The lamp already exists, made by OwnLampKeying during initialisation; here it only gets its
    // name, size and place.
    LampShape* ownLamp = m_ownKeying->lamp();
    ownLamp->setObjectName(QStringLiteral("ownLamp"));
    ownLamp->setFixedSize(28, 28);
    setAccessibleText(ownLamp, tr("Your lamp"), tr("Lit while you hold your key; the ship's signals show on the lamp"));
    roleRow->addWidget(ownLampLabel);
    roleRow->addWidget(ownLamp);
    roleRow->addWidget(m_startButton);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(m_sourceBox);
    sourceRow->addWidget(fileLabel);
    sourceRow->addWidget(m_fileField, 1);
    sourceRow->addWidget(m_browseButton);
    auto* copyRow = new QHBoxLayout(m_copyRow);
    copyRow->setContentsMargins(0, 0, 0, 0);
    copyRow->addWidget(copyLabel);
    copyRow->addWidget(m_copyField, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(roleRow);
    layout->addLayout(sourceRow);
    layout->addWidget(m_procedureBox);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_transcriptView, 1);
    layout->addWidget(m_copyRow);
    layout->addWidget(m_accuracyLabel);
    layout->addWidget(m_alignmentView);
    setTabOrder(m_receivingButton, m_sendingButton);
    setTabOrder(m_sendingButton, m_sourceBox);
    setTabOrder(m_sourceBox, m_fileField);
    setTabOrder(m_fileField, m_browseButton);
    setTabOrder(m_browseButton, m_procedureBox);
    setTabOrder(m_procedureBox, m_startButton);
    setTabOrder(m_startButton, m_transcriptView);
    setTabOrder(m_transcriptView, m_copyField);
    resize(620, 520);

    // The lambda holds fileLabel by value, as the label is no member. The pointer stays good
    // because the label is a child of the window, which is also the connection's context.
    const auto showFileRow = [this, fileLabel](int source) {
        for (QWidget* widget : {static_cast<QWidget*>(fileLabel), static_cast<QWidget*>(m_fileField),
                                static_cast<QWidget*>(m_browseButton)}) {
            widget->setVisible(source == FromFile);
        }
    };
    // Adding the items has already put the box at index 0, before the connection below exists, so
    // the first state of the row must be set by hand.
    showFileRow(0);
    connect(m_sourceBox, &QComboBox::currentIndexChanged, this, showFileRow);
    toolkit::qt::connectGuarded(m_browseButton, &QPushButton::clicked, this, [this] { chooseFile(); });
    // start and drawMessage report a problem by throwing toolkit::Error, and an exception must not
    // escape from a slot into Qt's event loop, hence the guarded connection.
    toolkit::qt::connectGuarded(m_startButton, &QPushButton::clicked, this, [this] { start(); });
    auto* check = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    toolkit::qt::connectGuarded(check, &QShortcut::activated, this, [this] { checkCopy(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    toolkit::qt::connectGuarded(escape, &QShortcut::activated, this, [this] { end(); });

    // Closes the loop: the exchange sends through the station, and learns here that the signal is
    // out.
    m_station.setSentHandler([this] { m_exchange.transmitted(); });
    m_exchange.setListener(this);
    // Called directly, as no exchange has run yet: it writes the first instruction and disables
    // the copy field.
    stateChanged(exchange::State::Idle);
}

// The listener is detached first, so nothing the exchange does during the teardown calls back into
// a half-destroyed window. The station is then stopped while the host's lamp is still there to be
// used.
ExchangeWindow::~ExchangeWindow() {
    m_exchange.setListener(nullptr);
    m_station.stop();
}

void ExchangeWindow::start() {
    QString problem;
    m_timing = m_host.timing(&problem);
    // The host's own words for the problem become the error's text.
    if (!m_timing) throw toolkit::Error(problem.toStdString());
    // Drawn before the lamp is claimed: a missing path or a file without usable messages throws
    // here, while the key and station are still as they were.
    const toolkit::CodeText message = drawMessage();
    emit starting();
    // The earlier exchange's keying and signals are dropped before the new timing is set. The
    // reset also means that the decoder endSending reads holds this exchange's keying alone.
    m_key.reset();
    m_station.stop();
    m_station.setTiming(m_timing->timing, m_timing->longIsFourShort);
    m_station.engine().setLampColor(m_host.lampColor());
    m_station.engine().setScreenMode(m_host.screenMode());
    const exchange::Role role = m_sendingButton->isChecked() ? exchange::Role::Sending : exchange::Role::Receiving;
    // Reported with a checked copy, and used as the session's start if no key press was recorded.
    m_startedAt = std::chrono::system_clock::now();
    m_copyField->clear();
    m_accuracyLabel->clear();
    m_alignmentView->clear();
    m_alignmentView->hide();
    exchange::ExchangeSetup setup{role, message, toolkit::CodeText(kShipIdentity),
                                  exchange::exchangeTimingFor(m_timing->timing.dot)};
    // Set only for receiving, so showResult adds the meanings of the groups there; when sending,
    // the groups are treated as an ordinary message.
    setup.codeGroups = m_sourceBox->currentIndex() == CodeGroups && role == exchange::Role::Receiving;
    setup.askIdentity = m_procedureBox->isChecked();
    // Half the word count, rounded down: five code groups give 2, a message of one word gives 0.
    // With the box unchecked the setup keeps its default.
    if (m_procedureBox->isChecked()) setup.waitBefore = exchange::wordsOf(message).size() / 2;
    m_exchange.start(setup);
    m_messageLabel->setText(tr("Your message: %1").arg(shown(exchange::shownText(message))));
    // The text is set for both roles but shown only to a sender, who needs it to key from; a
    // receiver would be reading the answer.
    m_messageLabel->setVisible(role == exchange::Role::Sending);
    m_copyRow->setVisible(role == exchange::Role::Receiving);
    // Takes the focus off the Start button, which Qt would click on the space bar, the learner's
    // key.
    m_transcriptView->setFocus();
}

// Returns one message from the source chosen, or throws when the file source has nothing to offer.
// The file is read again at each start, so edits to it count from the next exchange.
toolkit::CodeText ExchangeWindow::drawMessage() {
    exchange::MessageList list;
    if (m_sourceBox->currentIndex() == CodeGroups) {
        // Code groups drawn from the single-letter signals, one space apart.
        const std::vector<trainer::Signal> letters = trainer::singleLetterSignals();
        // The distribution includes both ends, so the last index is the size less one; the table
        // must not be empty, or the subtraction would wrap round.
        std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
        toolkit::CodeText groups;
        for (std::size_t i = 0; i < kCodeGroupsSent; ++i) {
            // The space goes in before each group but the first, so none trails. Draws are
            // independent, and a letter can come up twice.
            if (!groups.empty()) groups.push_back(' ');
            groups += toolkit::lowerCode(static_cast<toolkit::Code>(letters[pick(m_random)].signal.front()));
        }
        return groups;
    }
    if (m_sourceBox->currentIndex() == FromFile) {
        const QString path = m_fileField->text();
        if (path.isEmpty()) throw toolkit::Error(tr("Choose a file of messages first").toStdString());
        list = exchange::readMessageFile(path.toStdString());
        if (list.messages.empty()) {
            throw toolkit::Error(tr("The file \"%1\" holds no message the lamp can send").arg(path).toStdString());
        }
    } else {
        list.messages = exchange::builtInMessages();
    }
    // The list needs at least one message here, for the same reason as the letters above; for a
    // file the throw above ensures it.
    std::uniform_int_distribution<std::size_t> pick(0, list.messages.size() - 1);
    return list.messages[pick(m_random)];
}

// Reached by Escape and by closing the window. The fields are not cleared here but in start, so a
// result already shown can still be read.
void ExchangeWindow::end() {
    m_key.finish();
    m_exchange.stop();
    m_station.stop();
}

void ExchangeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_key.setOn(true);
}

void ExchangeWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_key.setOn(false);
    // A hide that comes from the window system, such as minimising, is spontaneous: the key goes
    // off, but the exchange runs on and showEvent turns the key on again. Closing is not
    // spontaneous and ends it.
    if (!event->spontaneous()) end();
}

// The receiving side's way to a result. The shortcut works anywhere in the window at any moment,
// so a press before the copy is due, or after it was checked, is ignored.
void ExchangeWindow::checkCopy() {
    if (m_exchange.state() != exchange::State::Copy) return;
    const trainer::CopyCheck& check =
        m_exchange.checkCopy(toolkit::codesFromUnicode(m_copyField->text().toStdU32String()));
    showResult(check);
    // The result is shown either way, but announced only when the check has an accuracy to give.
    if (check.accuracyPercent) emit copyChecked(check, *m_timing, m_startedAt);
}

LampShape* ExchangeWindow::ownLamp() const { return m_ownKeying->lamp(); }

QString ExchangeWindow::transcriptText() const { return m_transcriptView->toPlainText(); }

// Rebuilds the whole text from the exchange's transcript at each change instead of appending, so
// lines whose shown form changes later, such as words hidden until the check, come out right.
void ExchangeWindow::transcriptChanged() {
    // Both stations' signals start in one column of the monospaced view.
    //: A signal of the ship's in the transcript, a monospaced view: %1 starts in the same column as in the learner's.
    const QString ship = tr("Ship: %1");
    //: A signal of the learner's in the transcript, a monospaced view: %1 starts in the same column as in the ship's.
    const QString you = tr("You:  %1");
    QStringList lines;
    for (const exchange::TranscriptLine& line : m_exchange.transcript()) {
        // Asks the exchange for the line's visible form, not the raw signal, so that a receiver
        // does not see the ship's words before copying them.
        QString text = shown(m_exchange.shown(line));
        // The meaning of a procedure signal, or the reason of a refusal, as the Code words it.
        if (!line.note.empty()) text += QStringLiteral(" \u2014 ") + QString::fromStdString(line.note);
        lines << (line.from == exchange::Station::Program ? ship : you).arg(text);
    }
    m_transcriptView->setPlainText(lines.join(QLatin1Char('\n')));
    // setPlainText puts the cursor back at the start; moving it to the end scrolls the newest
    // signal into view.
    m_transcriptView->moveCursor(QTextCursor::End);
    // Identity and wait requests are read from the exchange rather than passed as a state, so the
    // status is refreshed with each transcript change too.
    showStatus();
}

// The most pressing request wins: identity first, then a wait, then the plain state. A wait is
// told only to a sender, who must hold back; a receiver keeps the usual instruction.
void ExchangeWindow::showStatus() {
    if (m_exchange.askingIdentity()) {
        m_statusLabel->setText(tr("The ship asks your identity (CS): send DE and your identity."));
    } else if (m_exchange.shipWaiting() && m_exchange.role() == exchange::Role::Sending) {
        m_statusLabel->setText(tr("The ship asks you to wait (AS): go on after its K."));
    } else {
        m_statusLabel->setText(statusFor(m_exchange.role(), m_exchange.state()));
    }
}

void ExchangeWindow::stateChanged(exchange::State state) {
    showStatus();
    const bool copying = state == exchange::State::Copy;
    // Enabled before it is given the focus, as Qt gives none to a disabled widget. In other states
    // the field is disabled but keeps its text.
    m_copyField->setEnabled(copying);
    if (copying) m_copyField->setFocus();
    // Only a sending exchange shows its result from here; a received copy is shown by checkCopy.
    // Without a check there is no result and no session to report.
    if (state == exchange::State::Done && m_exchange.role() == exchange::Role::Sending && m_exchange.check()) {
        showResult(*m_exchange.check());
        endSending();
    }
}

// Sums up the learner's keying from the key's decoder, with the message as target and the text the
// ship received as the outcome. It must run before the next start, which resets the key.
void ExchangeWindow::endSending() {
    keying::SendingSession session =
        keying::summariseSession(m_key.decoder(), m_key.firstPressAt().value_or(m_startedAt),
                                 m_exchange.setup().message, m_exchange.receivedText(), keying::Keying::Done);
    session.key = m_key.keyUsed();
    emit sendingEnded(session);
}

// Serves both roles, taking the message from the exchange's setup, so it must be called before
// another exchange replaces that setup.
void ExchangeWindow::showResult(const trainer::CopyCheck& check) {
    m_accuracyLabel->setText(accuracyText(check) + QStringLiteral(" \u00b7 ") + countsText(check));
    m_alignmentView->setHtml(alignmentHtml(check.alignment));
    m_alignmentView->show();
    QString message = tr("The message: %1").arg(shown(exchange::shownText(m_exchange.setup().message)));
    if (m_exchange.setup().codeGroups) {
        // Each group's meaning, as the Code gives it.
        const std::vector<trainer::Signal>& table = trainer::codeSignals();
        for (const toolkit::CodeText& group : exchange::wordsOf(m_exchange.setup().message)) {
            // drawMessage lowercased the letter, so the group is put in its shown form before it
            // is compared with the table's signal.
            const std::string written = toolkit::utf8FromCodes(exchange::shownText(group));
            const auto row = std::find_if(table.begin(), table.end(), [&](const trainer::Signal& signal) {
                return signal.kind == trainer::SignalKind::Letter && signal.signal == written;
            });
            // A group without a row is passed over, and a repeated group gets its line again. Both
            // values go into one arg call, so a percent sign in a meaning is not taken for a
            // placeholder.
            if (row != table.end()) {
                message += QLatin1Char('\n') + QStringLiteral("%1: %2").arg(QString::fromStdString(row->signal),
                                                                            QString::fromStdString(row->meaning));
            }
        }
    }
    m_messageLabel->setText(message);
    m_messageLabel->show();
}

void ExchangeWindow::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Messages, one a line"), m_fileField->text(),
                                                      tr("Text files (*.txt);;All files (*)"));
    // Cancelling gives an empty path, which leaves the earlier choice in place. The file is not
    // opened until start.
    if (!path.isEmpty()) m_fileField->setText(path);
}

}  // namespace ui

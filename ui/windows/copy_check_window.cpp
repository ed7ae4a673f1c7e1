/*
 * Compares a typed copy with what the lamp sent and shows the accuracy, the alignment and the
 * standing of the lesson. The figures live in the shared training state, not here: a check hands
 * the typed codes to it, paints the answer it returns, redraws the lesson row from its record and
 * then announces the check. The same redraw follows a new drill, a cleared result and a showing of
 * the window, so the row is derived afresh and never adjusted in place. Drills and lessons the
 * learner asks for leave as signals, and whoever receives them fills the memo.
 */
#include "ui/windows/copy_check_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

#include "drills/custom_drill.h"
#include "i18n/translations.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/guard.h"
#include "ui/widgets/check_view.h"
#include "ui/widgets/copy_strip.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/keep_on_top_box.h"

namespace ui {

using toolkit::qt::setAccessibleText;

namespace {

// Heights in lines of the monospace font. At a line spacing of 17 pixels the copy field gets at
// least 4 * 17 + 2 * 5 = 78 pixels and the comparison 5 * 17 + 2 * 5 = 95.
constexpr int kLeastCopyLines = 4;
constexpr int kLeastAlignmentLines = 5;  // two rows sent over typed, and the line between them
constexpr int kTextFrame = 5;            // a text field's frame and document margin, each side

}  // namespace

// Keeps a reference to `training`, which must outlive the window. The lesson row's three widgets
// are null until the body makes them, so showProgress must not run before that.
CopyCheckWindow::CopyCheckWindow(trainer::TrainingState& training, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_training(training),
      m_copyField(new QPlainTextEdit(this)),
      m_checkButton(new QPushButton(tr("Check"), this)),
      m_accuracyLabel(new QLabel(this)),
      m_countsLabel(new QLabel(this)),
      m_alignmentView(new QTextEdit(this)),
      m_mistakesLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("CopyCheckWindow"));
    setWindowTitle(tr("Check copy"));
    setFont(ui::sansSerif(13));
    QFont monospace = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    monospace.setPixelSize(14);

    auto* prompt = new QLabel(tr("Type what you read from the lamp, then press Check (Ctrl+Return). It "
                                 "compares your copy with what the lamp has sent since Start; you can "
                                 "check at any time."),
                              this);
    prompt->setWordWrap(true);
    prompt->setAccessibleDescription(tr("How to check a copy"));
    m_copyField->setObjectName(QStringLiteral("copyField"));
    m_copyField->setFont(monospace);
    setAccessibleText(m_copyField, tr("Copy"),
                      tr("What you read from the lamp; Ctrl+Return checks it. Ctrl+Tab moves on to Check"));
    // Tab is a character in a plain text field, so the keyboard needs another way out of it.
    toolkit::qt::leaveByControlTab(*m_copyField);
    // The least the window is usable at: a few lines of copy, and of the result two rows sent over typed.
    const int lineSpacing = QFontMetrics(monospace).lineSpacing();
    m_copyField->setMinimumHeight(kLeastCopyLines * lineSpacing + 2 * kTextFrame);
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    setAccessibleText(m_checkButton, tr("Check copy"),
                      tr("Compares your copy with what the lamp has sent since Start (Ctrl+Return)"));
    m_accuracyLabel->setObjectName(QStringLiteral("accuracyLabel"));
    // Copied from the window's font, so this has to come after the window's setFont above.
    QFont bold = font();
    bold.setBold(true);
    m_accuracyLabel->setFont(bold);
    m_accuracyLabel->setAccessibleDescription(tr("The last check's accuracy"));
    m_countsLabel->setObjectName(QStringLiteral("countsLabel"));
    m_countsLabel->setWordWrap(true);
    m_countsLabel->setAccessibleDescription(tr("The last check's errors and the characters it compared"));
    m_alignmentView->setObjectName(QStringLiteral("alignmentView"));
    m_alignmentView->setReadOnly(true);
    m_alignmentView->setFont(monospace);
    // Long rows scroll sideways, since wrapping would part what was sent from what was typed under
    // it.
    m_alignmentView->setLineWrapMode(QTextEdit::NoWrap);
    m_alignmentView->setMinimumHeight(kLeastAlignmentLines * lineSpacing + 2 * kTextFrame);
    setAccessibleText(m_alignmentView, tr("Comparison"),
                      tr("What was sent over what you typed, character by character, marked right, wrong, missed, "
                         "extra or not yet copied"));
    auto* legend = new QLabel(alignmentLegendHtml(), this);
    legend->setObjectName(QStringLiteral("legendLabel"));
    legend->setAccessibleDescription(tr("What the comparison's colours and signs mean"));
    m_mistakesLabel->setObjectName(QStringLiteral("mistakesLabel"));
    m_mistakesLabel->setWordWrap(true);
    m_mistakesLabel->setAccessibleDescription(tr("The last check's mistakes, the most frequent first"));

    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_checkButton);
    checkRow->addWidget(m_accuracyLabel);
    checkRow->addSpacing(8);
    checkRow->addWidget(m_countsLabel, 1);
    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(prompt, 1);
    promptRow->addWidget(new KeepOnTopBox(*this), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(promptRow);
    // Only this row and the comparison stretch, 2 to 3, so they take the height a taller window
    // gives while the labels and buttons keep theirs.
    layout->addWidget(m_copyField, 2);
    layout->addLayout(checkRow);
    layout->addWidget(m_alignmentView, 3);
    layout->addWidget(legend);
    layout->addWidget(m_mistakesLabel);
    // Lessons: the lesson's standing (trainer/learner_place.h), the next lesson once it is passed, and a drill of the
    // characters missed or confused in the checks since start-up.
    m_lessonLabel = new QLabel(this);
    m_lessonLabel->setObjectName(QStringLiteral("lessonLabel"));
    m_lessonLabel->setWordWrap(true);
    m_lessonLabel->setAccessibleDescription(tr("The lesson's check that passed it, or its latest, and its pass mark"));
    m_nextLessonButton = new QPushButton(this);
    m_nextLessonButton->setObjectName(QStringLiteral("nextLessonButton"));
    m_nextLessonButton->setAccessibleDescription(tr("Takes the next lesson, which adds one character"));
    // Stays hidden when the window is shown, until showProgress finds a lesson to offer.
    m_nextLessonButton->hide();
    m_mistakesDrillButton = new QPushButton(tr("&Drill my mistakes"), this);
    m_mistakesDrillButton->setObjectName(QStringLiteral("mistakesDrillButton"));
    m_mistakesDrillButton->setEnabled(false);
    setAccessibleText(m_mistakesDrillButton, tr("Drill my mistakes"),
                      tr("Fills the memo with a drill that sends the characters you missed or confused more often"));
    auto* lessonRow = new QHBoxLayout;
    lessonRow->addWidget(m_lessonLabel, 1);
    lessonRow->addWidget(m_nextLessonButton);
    lessonRow->addWidget(m_mistakesDrillButton);
    layout->addLayout(lessonRow);
    resize(640, 560);
    // The weak characters are read at the click, so the drill follows the newest check rather than
    // the record as it was when the window was made.
    toolkit::qt::connectGuarded(m_mistakesDrillButton, &QPushButton::clicked, this,
                                [this] { emit mistakesDrillRequested(m_training.record().weakCharacters()); });
    // Asks the training again instead of remembering the number on the button; if no lesson is
    // offered by then, the click does nothing.
    toolkit::qt::connectGuarded(m_nextLessonButton, &QPushButton::clicked, this, [this] {
        if (const auto next = m_training.nextLessonOffered()) emit nextLessonRequested(*next);
    });

    toolkit::qt::connectGuarded(m_checkButton, &QPushButton::clicked, this, [this] { check(); });
    // The key clicks the button instead of calling check(), so both ways run through the same
    // guarded handler.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(shortcut, &QShortcut::activated, m_checkButton, &QPushButton::click);
    toolkit::qt::closeOnEscape(this);
    // textChanged also fires when code changes the text, as readyForCopy does by clearing it, so
    // copyChanged is not a sign of typing alone.
    connect(m_copyField, &QPlainTextEdit::textChanged, this, [this] { emit copyChanged(copy()); });
}

QString CopyCheckWindow::copy() const { return m_copyField->toPlainText(); }

void CopyCheckWindow::setCopy(const QString& copy) { followCopy(*m_copyField, copy); }

// Blank text never counts, but otherwise the comparison is exact. After a check of "abc", typing
// "abcd" makes this true, and taking the d away makes it false again; a space added at the end
// counts as a change.
bool CopyCheckWindow::hasUncheckedCopy() const {
    const QString typed = copy();
    return !typed.trimmed().isEmpty() && typed != m_checkedCopy;
}

// An empty accuracy label stands for having no result, which holds before the first check and
// again after clearResult.
QString CopyCheckWindow::accuracyLine() const {
    if (m_accuracyLabel->text().isEmpty()) return {};
    return m_accuracyLabel->text() + QStringLiteral(" \u00b7 ") + m_countsLabel->text();
}

// The order matters: the training takes the check first, so that showProgress reads a record that
// includes it, and checked() goes out last, when the window already shows the result. The text is
// read from the field once, so the copy remembered is exactly the copy compared.
void CopyCheckWindow::check() {
    m_checkedCopy = m_copyField->toPlainText();
    const std::u32string typed = m_checkedCopy.toStdU32String();
    showResult(m_training.check(toolkit::codesFromUnicode(typed)));
    showProgress();
    emit checked();
}

// The training learns of the drill first, because showProgress takes the lesson number from there.
void CopyCheckWindow::setDrill(const trainer::Drill& drill) {
    m_training.setDrill(drill);
    showProgress();
}

void CopyCheckWindow::showEvent(QShowEvent* event) {
    showProgress();
    QWidget::showEvent(event);
}

void CopyCheckWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A layout's least size counts a wrapped label at its own least width, which takes few lines; at the width the
    // window has, the prompt and the results may need more, and would push the rows below over one another.
    const int least = std::max(layout()->minimumSize().height(), layout()->totalMinimumHeightForWidth(width()));
    // Raising the least height can itself resize the window and lead back here. If 480 becomes 520
    // in a window 500 high, the window grows to 520, the second pass finds the same value at the
    // same width, and it ends there.
    if (least != minimumHeight()) setMinimumHeight(least);
}

// Derives the mistakes button, the lesson line and the next lesson button from the training as it
// stands. It keeps nothing between calls, so it may be repeated freely.
void CopyCheckWindow::showProgress() {
    const toolkit::CodeText weak = m_training.record().weakCharacters();
    m_mistakesDrillButton->setEnabled(!weak.empty());
    m_mistakesDrillButton->setToolTip(
        weak.empty() ? tr("No mistakes yet")
                     : tr("A drill with more of: %1").arg(QString::fromStdU32String(toolkit::unicodeFromCodes(weak))));
    // The lesson drilled, as trainer::placeOf stands it: the check that passed it, else its latest check.
    const std::optional<int> lesson = m_training.lesson();
    const trainer::LearnerPlace place = m_training.place();
    // The end iterator covers both no lesson and a lesson without a check, so the branches below
    // must test `lesson` before they test `standing`.
    const auto standing = lesson ? place.lessons.find(*lesson) : place.lessons.end();
    if (!lesson) {
        m_lessonLabel->clear();
    } else if (standing == place.lessons.end()) {
        m_lessonLabel->setText(tr("Lesson %1: not checked yet").arg(*lesson));
    } else {
        const trainer::LessonCheck& shown = standing->second.shown;
        // One decimal is kept, so 92.46 reads 92.5. QString::number writes a decimal point
        // whatever the language, hence the step through localDecimal.
        const QString percent = i18n::localDecimal(QString::number(shown.percent(), 'f', 1));
        const QString characters = QString::number(shown.charactersSent);
        const QString passMark = QString::number(trainer::kPassPercent, 'f', 0);
        QStringList newCharacters;
        for (const toolkit::Code c : drills::newCharacters(*lesson))
            newCharacters << QString::fromStdU32String(toolkit::unicodeFromCodes(toolkit::CodeText(1, c)));
        // The strings go into one arg call, which fills both places marked %4 with the pass mark
        // and does not search inserted text for further markers.
        m_lessonLabel->setText(
            standing->second.passed()
                ? tr("Lesson %1: %2 % over %3 characters - passed").arg(QString::number(*lesson), percent, characters)
                : tr("Lesson %1: %2 % over %3 characters in the last check (pass: one check of %4 % over %5, "
                     "with %6 at %4 % too)")
                      .arg(QString::number(*lesson), percent, characters, passMark,
                           QString::number(trainer::kPassCharacters), newCharacters.join(QStringLiteral(", "))));
    }
    // The next lesson is offered until the learner takes it: once its drill is under way it is the lesson drilled.
    std::optional<int> next = place.nextLessonOffered();
    // With lesson 5 on offer, a learner drilling lesson 4, or no lesson at all, sees the button;
    // one already drilling 5 or later does not.
    if (next && lesson && *lesson >= *next) next.reset();
    if (next) {
        // Relies on the lesson's set ending with the character that the lesson adds.
        const toolkit::Code added = drills::kochLessonSet(*next).back();
        const QString addedText = QString::fromStdU32String(toolkit::unicodeFromCodes(toolkit::CodeText(1, added)));
        m_nextLessonButton->setText(tr("&Next lesson: %1, adds \"%2\"").arg(QString::number(*next), addedText));
        // The spoken name leaves out the & of the keyboard shortcut and the quotation marks, which
        // belong to the visible text only.
        m_nextLessonButton->setAccessibleName(tr("Next lesson: %1, adds %2").arg(QString::number(*next), addedText));
    }
    m_nextLessonButton->setVisible(next.has_value());
}

void CopyCheckWindow::showResult(const trainer::CopyCheck& check) {
    m_accuracyLabel->setText(accuracyText(check));
    // No accuracy and nothing left to copy means that no character has ended yet. If the lamp is
    // sending, the learner is told to wait; if not, countsText has the word. With notYetCopied at
    // 3, characters have ended, so countsText is used even while the lamp sends.
    const bool nothingEnded = !check.accuracyPercent && check.notYetCopied == 0;
    m_countsLabel->setText(nothingEnded && m_lampSending
                               ? tr("The lamp is sending its first character: check once you have read it.")
                               : countsText(check));
    m_alignmentView->setHtml(alignmentHtml(check.alignment));
    // Emptied when there is no accuracy, so the mistakes of an earlier check do not stay under
    // this one.
    m_mistakesLabel->setText(check.accuracyPercent ? mistakesText(check.mistakes) : QString());
}

// Clears only what is displayed; the training keeps its check. Emptying the accuracy label also
// makes accuracyLine return nothing.
void CopyCheckWindow::clearResult() {
    m_accuracyLabel->clear();
    m_countsLabel->clear();
    m_alignmentView->clear();
    m_mistakesLabel->clear();
    showProgress();
}

// Leaves the last result in place, which is clearResult's to remove. The focus is asked for last,
// once the window is shown and activated, so that typing goes straight into the empty field.
void CopyCheckWindow::readyForCopy() {
    m_copyField->clear();
    show();
    raise();
    activateWindow();
    m_copyField->setFocus();
}

}  // namespace ui

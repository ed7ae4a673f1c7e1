// Every window by keyboard and screen reader: each control a tab stop reaches, and each label and button, has a name
// and a description for assistive technology; the control panel's Tab follows its layout; Escape closes the dialogs
// and tool windows from wherever the focus is; and text that carries state reads at 4.5:1 or better.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <set>

#include "record/record_store.h"
#include "toolkit/qt/dialogs.h"
#include "ui/widgets/copy_strip.h"
#include "ui/windows/progress_window.h"
#include "windows_fixture.h"

namespace {

using ui_testing::Windows;

QString nameOf(const QWidget* widget) {
    return QStringLiteral("%1 %2 in %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->window()->objectName());
}

// The windows and boxes on screen: top-level widgets that are windows or dialogs, not menus or tool tips.
QList<QWidget*> shownWindows() {
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) shown << widget;
    }
    return shown;
}

// The shown window with this object name, or null.
QWidget* shownWindow(const char* name) {
    for (QWidget* window : shownWindows()) {
        if (window->objectName() == QLatin1String(name)) return window;
    }
    return nullptr;
}

// The window's tab stops, in the order Tab reaches them: visible, enabled widgets that take focus by Tab and hand it
// to no proxy.
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() &&
            !widget->focusProxy())
            stops << widget;
    }
    return stops;
}

// What a screen reader could not say of `window`: tab stops without a name or a description, labels and buttons
// (focusable or not) without a description, and those showing text whose accessible name is empty. A label's text
// is its name unless it is given one.
QStringList unnamedControls(QWidget* window) {
    QStringList missing;
    for (QWidget* widget : tabStops(window)) {
        if (widget->accessibleName().isEmpty()) missing << nameOf(widget) + QStringLiteral(": no name");
        if (widget->accessibleDescription().isEmpty()) missing << nameOf(widget) + QStringLiteral(": no description");
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!widget->isVisible() || (!label && !button)) continue;
        if (widget->accessibleDescription().isEmpty()) missing << nameOf(widget) + QStringLiteral(": no description");
        const QString shown = label ? label->text() : button->text();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!shown.isEmpty() && (!accessible || accessible->text(QAccessible::Name).isEmpty()))
            missing << nameOf(widget) + QStringLiteral(": says nothing");
    }
    return missing;
}

// A check of "km" copied as "mm": k miscopied as m, m right, with a recognition time each.
record::CheckEntry keptCheck() {
    record::CheckEntry entry;
    entry.startedAt = "2024-05-01T09:00:00Z";
    entry.lesson = 1;
    entry.characterWpm = entry.effectiveWpm = 20;
    entry.rhythm = "own";
    entry.sentText = U"km";
    entry.copiedText = U"mm";
    entry.charactersSent = 2;
    entry.editDistance = 1;
    entry.accuracy = 0.5;
    entry.characters = {{U'k', U'm', false, 300}, {U'm', U'm', true, 200}};
    return entry;
}

class Accessibility : public Windows {
protected:
    Accessibility() {
        m_store.add(keptCheck());
        windows.progressWindow.setStore(&m_store);
        windows.progressWindow.refresh();
    }
    ~Accessibility() override {
        for (QWidget* box : shownWindows()) {
            if (qobject_cast<QMessageBox*>(box)) box->close();
        }
    }
    // Every window of the program, one scene at a time, each walked by `walk` once it shows: the lesson's
    // introduction on a large circle flashing faster than three times a second, which brings the flash safety notice;
    // every window the program builds, the lamp window's help windows and a box of each other kind; the full-screen
    // lamp with its copy strip.
    void walkEveryScene(const std::function<void()>& walk) {
        click("medium1Option");
        speedField()->setText(QStringLiteral("1"));
        windows.lessonFlow.takeNextLesson();
        walk();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (type == Qt::Window || type == Qt::Dialog) widget->show();
        }
        lampWindow.showGettingStarted();
        lampWindow.showCodeChart();
        panelChild<QAction>("supportedCharactersAction")->trigger();
        toolkit::qt::showErrorBox(QStringLiteral("An error"));
        toolkit::qt::showQuestion(QStringLiteral("A question?"), QStringLiteral("Yes"), QStringLiteral("No"));
        walk();
        lampWindow.setFullScreen(true);
        lampWindow.showCopyStrip();
        walk();
    }

    QTemporaryDir m_folder;
    record::RecordStore m_store{m_folder.filePath(QStringLiteral("record.sqlite")).toStdString()};
};

TEST_F(Accessibility, EveryControlOfEveryWindowHasANameAndADescription) {
    QStringList walked;
    QStringList missing;
    bool introduced = false;
    bool stripShown = false;
    walkEveryScene([&] {
        introduced |= windows.lessonFlow.introductionLabel() && windows.lessonFlow.introductionLabel()->isVisible();
        stripShown |= lampWindow.copyStrip()->isVisible();
        for (QWidget* window : shownWindows()) {
            walked << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                      : window->objectName());
            missing << unnamedControls(window);
        }
    });
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(introduced);
    EXPECT_TRUE(stripShown);
    walked.removeDuplicates();
    walked.sort();
    SCOPED_TRACE(walked.join(QStringLiteral(", ")).toStdString());
    for (const char* expected :
         {"LampWindow", "ControlPanel", "TransceiverWindow", "DrillBuilderWindow", "CopyCheckWindow", "progressWindow",
          "InstantCopyWindow", "WpmDialog", "KeyerDialog", "GettingStartedWindow", "CodeChartWindow"}) {
        EXPECT_TRUE(walked.contains(QLatin1String(expected))) << expected;
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("flashSafetyNotice")));
    EXPECT_TRUE(walked.contains(QStringLiteral("QMessageBox"))) << "the supported characters, an error, a question";
}

// Tab goes round each window as it is laid out, one stop for each group of options; in a text field where Tab types a
// tab (the memo, the copy), Ctrl+Tab moves on.
TEST_F(Accessibility, TabGoesRoundEachWindowInTheOrderOfItsLayout) {
    struct Round {
        QWidget* window;
        const char* from;
        const char* reached;
    };
    const Round rounds[] = {
        {&panel, "memo",
         "startButton stopButton deleteButton microOption whiteOption loopBox blackBox feedbackBox slowBox "
         "longIsFourShortBox speedField spaceField clickSoundBox memo"},
        {&windows.transceiverWindow, "fileNameField", "probeField readButton startButton stopButton fileNameField"},
        {&windows.copyCheckWindow, "copyField", "checkButton alignmentView keepOnTopBox copyField"},
        {&windows.progressWindow, "dayChartView",
         "characterChartView confusionScroll lessonList recognitionView exportButton dayChartView"},
    };
    for (const Round& round : rounds) {
        round.window->show();
        QApplication::setActiveWindow(round.window);
        ui_testing::childOf<QWidget>(*round.window, round.from)->setFocus();
        QStringList reached;
        for (qsizetype stop = QString::fromLatin1(round.reached).count(QLatin1Char(' ')); stop >= 0; --stop) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << round.from;
            QTest::keyClick(focus, Qt::Key_Tab,
                            qobject_cast<QPlainTextEdit*>(focus) ? Qt::ControlModifier : Qt::NoModifier);
            reached << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), round.reached);
    }
}

// Escape closes each dialog and tool window of the program's own, wherever its focus is.
TEST_F(Accessibility, EscapeClosesEachDialogAndToolWindowFromEveryControl) {
    lampWindow.showGettingStarted();
    lampWindow.showCodeChart();
    const QList<QWidget*> closable = {&windows.transceiverWindow,
                                      &windows.drillBuilderWindow,
                                      &windows.copyCheckWindow,
                                      &windows.progressWindow,
                                      &windows.instantCopyWindow,
                                      &windows.wpmDialog,
                                      &windows.keyerDialog,
                                      shownWindow("GettingStartedWindow"),
                                      shownWindow("CodeChartWindow")};
    for (QWidget* window : closable) {
        ASSERT_NE(window, nullptr);
        window->show();
        const QList<QWidget*> stops = QList<QWidget*>{window} + tabStops(window);
        for (QWidget* stop : stops) {
            window->show();
            QApplication::setActiveWindow(window);
            stop->setFocus();
            // Instant copy's run goes on while its window is shown: the first Escape ends it with its summary.
            if (window == &windows.instantCopyWindow) {
                QTest::keyClick(stop, Qt::Key_Escape);
                EXPECT_TRUE(window->isVisible()) << nameOf(stop).toStdString();
                EXPECT_TRUE(ui_testing::childOf<QLabel>(windows.instantCopyWindow, "promptLabel")
                                ->text()
                                .startsWith(QLatin1String("Run ended")))
                    << nameOf(stop).toStdString();
            }
            QTest::keyClick(stop, Qt::Key_Escape);
            EXPECT_FALSE(window->isVisible()) << nameOf(stop).toStdString();
        }
    }
}

// Asked to be smaller than it can be, each window keeps every control of its own whole, in view and clear of the
// others: the panel's laid-out controls, and Check copy's rows, legend and comparison with its scroll bar.
TEST_F(Accessibility, AtTheLeastSizeEveryControlIsWholeAndClearOfTheOthers) {
    struct Case {
        QWidget* window;
        QWidget* controls;  // whose direct children are the controls laid out
    };
    const Case cases[] = {{&panel, ui_testing::childOf<QWidget>(panel, "clientArea")},
                          {&windows.copyCheckWindow, &windows.copyCheckWindow}};
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.window->objectName().toStdString());
        shown.window->show();
        shown.window->resize(120, 90);
        QApplication::processEvents();
        if (QLayout* layout = shown.window->layout()) layout->activate();
        EXPECT_GE(shown.window->width(), shown.window->minimumWidth());
        QList<QWidget*> controls;
        for (QWidget* control : shown.controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && !control->isWindow()) controls << control;
        }
        ASSERT_GT(controls.size(), 4);
        const QRect inView = shown.window->rect();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place(controls[i]->mapTo(shown.window, QPoint(0, 0)), controls[i]->size());
            EXPECT_TRUE(inView.contains(place)) << nameOf(controls[i]).toStdString();
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << nameOf(controls[i]).toStdString() << " and " << nameOf(controls[j]).toStdString();
            }
        }
        shown.window->hide();
    }
}

toolkit::Rgb rgbOf(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

// What a widget is drawn on: its own background when it fills it, else that of the nearest ancestor that does.
QColor backgroundBehind(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow()) return widget->palette().color(QPalette::Window);
    }
    return {};
}

double contrastOf(QLabel* label) {
    label->ensurePolished();
    return toolkit::contrastRatio(rgbOf(label->palette().color(QPalette::WindowText)), rgbOf(backgroundBehind(label)));
}

// Text that carries state reads at 4.5:1 or better against what it is drawn on, whatever the lamp shows behind it.
TEST_F(Accessibility, StateTextsReadAtFourAndAHalfToOne) {
    const auto lampLabel = [this](const char* name) { return ui_testing::childOf<QLabel>(lampWindow, name); };
    const auto checkLabel = [this](const char* name) {
        return ui_testing::childOf<QLabel>(windows.copyCheckWindow, name);
    };
    struct Case {
        const char* what;
        std::function<QLabel*()> shown;  // brings the text about, in order
    };
    const std::vector<Case> cases = {
        {"first-run line on navy", [&] { return lampLabel("firstRunLine"); }},
        {"first-run line on black",
         [&] {
             click("blackBox");
             return lampLabel("firstRunLine");
         }},
        {"feedback on black",
         [&] {
             click("feedbackBox");
             lampWindow.setFeedbackCaption(U"k");
             return feedbackLabel();
         }},
        {"sending status", [&] { return panelChild<QLabel>("sendingStatus"); }},
        {"speed status", [&] { return panelChild<QLabel>("speedStatus"); }},
        {"copy check's score",
         [&] {
             typeInMemo(QStringLiteral("km"));
             click("startButton");
             runUntilHalt();
             windows.copyCheckWindow.setDrill({trainer::DrillKind::Lesson, 1, U"km"});
             windows.copyCheckWindow.setCopy(QStringLiteral("mm"));
             windows.copyCheckWindow.check();
             return checkLabel("accuracyLabel");
         }},
        {"copy check's counts", [&] { return checkLabel("countsLabel"); }},
        {"copy check's mistakes", [&] { return checkLabel("mistakesLabel"); }},
        {"copy check's lesson line", [&] { return checkLabel("lessonLabel"); }},
        {"instant copy's right character",
         [&] { return ui_testing::childOf<QLabel>(windows.instantCopyWindow, "rightCharacterLabel"); }},
        {"introduction on the circle's backdrop",
         [&] {
             windows.lessonFlow.takeNextLesson();
             return windows.lessonFlow.introductionLabel();
         }},
    };
    for (const Case& k : cases) {
        QLabel* label = k.shown();
        ASSERT_NE(label, nullptr) << k.what;
        EXPECT_GE(contrastOf(label), 4.5) << k.what;
    }
    // In screen mode the introduction lies over the lamp, which lights the whole client area.
    click("screenOption");
    for (const toolkit::Rgb lit : {toolkit::colors::white, toolkit::colors::yellow, toolkit::colors::red,
                                   toolkit::colors::lime, toolkit::colors::black}) {
        lampWindow.setLampWindowColor(lit);
        EXPECT_GE(contrastOf(windows.lessonFlow.introductionLabel()), 4.5)
            << "introduction over the lamp lit " << int(lit.red) << " " << int(lit.green) << " " << int(lit.blue);
    }
}

// The comparison's marks read at 4.5:1 or better on their tints: wrong, missed, extra and right.
TEST_F(Accessibility, TheCopyCheckMarksReadAtFourAndAHalfToOne) {
    typeInMemo(QStringLiteral("abcd"));
    click("startButton");
    runUntilHalt();
    auto* view = ui_testing::childOf<QTextEdit>(windows.copyCheckWindow, "alignmentView");
    std::set<QRgb> tints;
    // a wrong, b, c and d right, two extra; then c missed.
    for (const char* copy : {"xbcdzz", "abd"}) {
        windows.copyCheckWindow.setCopy(QString::fromLatin1(copy));
        windows.copyCheckWindow.check();
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                const QColor text = format.hasProperty(QTextFormat::ForegroundBrush)
                                        ? format.foreground().color()
                                        : view->palette().color(QPalette::Text);
                const QColor behind = format.hasProperty(QTextFormat::BackgroundBrush)
                                          ? format.background().color()
                                          : view->palette().color(QPalette::Base);
                tints.insert(behind.rgb());
                EXPECT_GE(toolkit::contrastRatio(rgbOf(text), rgbOf(behind)), 4.5)
                    << fragment.fragment().text().toStdString();
            }
        }
    }
    EXPECT_GE(tints.size(), 4u) << "white and the tints of wrong, missed and extra";
}

// The grid of what each character was copied as: every count reads at 4.5:1 or better on its cell's shade, the
// fullest red among them.
TEST_F(Accessibility, TheCopiedAsCountsReadAtFourAndAHalfToOne) {
    ui::ConfusionGrid* grid = windows.progressWindow.confusionGrid();
    grid->resize(grid->sizeHint() * 3);
    const QImage image = grid->grab().toImage();
    // The cells of k copied as m (all of k's copies: the fullest red) and of m copied as m (the fullest green).
    for (const QColor shade : {QColor(0xd3, 0x2f, 0x2f), QColor(0x38, 0x8e, 0x3c)}) {
        QRect cell;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == shade.rgb()) cell |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(cell.isEmpty()) << shade.name().toStdString();
        double text = 1;  // the count's colour is the one that stands out most from the shade
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                text = std::max(text, toolkit::contrastRatio(rgbOf(image.pixelColor(x, y)), rgbOf(shade)));
            }
        }
        EXPECT_GE(text, 4.5) << shade.name().toStdString();
    }
}

}  // namespace

// The program's windows on a virtual clock, with helpers to find widgets by name, read the open boxes and record the
// lamp's flashes.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "support/timeline.h"
#include "toolkit/qt/colors.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

// The window tests name the program's classes as its own code does, without the namespace.
using ui::ControlPanel;
using ui::CopyCheckWindow;
using ui::DrillBuilderWindow;
using ui::FlashSafety;
using ui::LampShape;
using ui::LampWindow;
using ui::TransceiverWindow;

namespace ui_testing {

// The boxes now open, as their texts.
inline QStringList openBoxTexts() {
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) texts << box->text();
    }
    return texts;
}

inline QMessageBox* openBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    }
    return nullptr;
}

// Answers every open box with OK.
inline void closeBoxes() {
    while (QMessageBox* box = openBox()) box->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QColor backgroundOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

// The named child of `window`; fails the test when there is none.
template <typename T>
T* childOf(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class Windows : public ::testing::Test {
protected:
    Windows() {
        lampWindow.show();
        QObject::connect(lampWindow.lamp(), &LampShape::lookChanged, [this](bool lit) {
            if (lit)
                flashes.push_back({scheduler.now(), -1});
            else if (!flashes.empty())
                flashes.back().off = scheduler.now();
        });
    }
    ~Windows() override { closeBoxes(); }

    template <typename T>
    T* panelChild(const char* name) {
        return childOf<T>(panel, name);
    }
    void click(const char* name) { QTest::mouseClick(panelChild<QAbstractButton>(name), Qt::LeftButton); }
    void typeInMemo(const QString& text) {
        panel.memo()->clear();
        QTest::keyClicks(panel.memo(), text);
    }
    QLineEdit* speedField() { return panelChild<QLineEdit>("speedField"); }
    QLineEdit* spaceField() { return panelChild<QLineEdit>("spaceField"); }
    QAbstractButton* startButton() { return panelChild<QAbstractButton>("startButton"); }
    QLabel* feedbackLabel() { return lampWindow.feedbackLabel(); }
    LampShape* lamp() { return lampWindow.lamp(); }
    engine::SignalEngine& engine() { return windows.session.engine(); }

    // Runs the event loop until the memo's document has taken the text put into it.
    void waitForMemo() {
        QDeadlineTimer deadline(20'000);
        while (panel.memoFilling() && !deadline.hasExpired()) QCoreApplication::processEvents();
        ASSERT_FALSE(panel.memoFilling()) << "the memo was still filling after 20 s";
    }

    bool idle() { return engine().isIdle(); }
    void runUntilHalt() {
        while (!idle() && scheduler.advanceToNext(10'000'000)) {
        }
    }
    // Sending `text` from Stop: Start, run until sending halts, then `kicks` times the kick of the halted engine and
    // run until it halts again. The flashes, counted from Start, and the engine's position at each halt.
    struct Sent {
        std::vector<testing_support::Flash> flashes;
        std::vector<std::int32_t> halts;
    };
    Sent sendWithKicks(const toolkit::CodeText& text, int kicks) {
        click("stopButton");
        panel.setMemoText(text);
        flashes.clear();
        const toolkit::Millis start = scheduler.now();
        click("startButton");
        runUntilHalt();
        Sent sent;
        sent.halts.push_back(engine().position());
        for (int kick = 0; kick < kicks; ++kick) {
            windows.session.playback().kick();
            runUntilHalt();
            sent.halts.push_back(engine().position());
        }
        for (testing_support::Flash& flash : flashes) flash = {flash.on - start, flash.off - start};
        sent.flashes = flashes;
        return sent;
    }
    std::vector<std::string> sentMorse(toolkit::Millis unit) const { return testing_support::readMorse(flashes, unit); }

    toolkit::VirtualScheduler scheduler;
    ui::Program windows{scheduler};
    LampWindow& lampWindow = windows.lampWindow;
    ControlPanel& panel = windows.controlPanel;
    std::vector<testing_support::Flash> flashes;
};

}  // namespace ui_testing

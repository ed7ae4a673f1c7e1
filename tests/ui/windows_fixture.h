// The lamp window and the control panel on a virtual clock, with helpers to find widgets, read the open boxes and
// record the lamp's flashes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "support/timeline.h"
#include "toolkit/qt/colors.h"
#include "ui/lamp_shape.h"
#include "ui/lumo2.h"
#include "ui/lumo2_c.h"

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

class Windows : public ::testing::Test {
protected:
    Windows() {
        form1.setControlPanel(&form2);
        form1.show();
        QObject::connect(form1.Shape1, &LampShape::lookChanged, [this](bool lit) {
            if (lit)
                flashes.push_back({scheduler.now(), -1});
            else if (!flashes.empty())
                flashes.back().off = scheduler.now();
        });
    }
    ~Windows() override { closeBoxes(); }

    template <typename T>
    T* panelChild(const char* name) {
        T* child = form2.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void click(const char* name) { QTest::mouseClick(panelChild<QAbstractButton>(name), Qt::LeftButton); }
    void typeInMemo(const QString& text) {
        form2.Memo1->clear();
        QTest::keyClicks(form2.Memo1, text);
    }
    bool idle() const { return !form1.engine.pa.armed() && !form1.engine.av.armed() && !form1.engine.kjore.armed(); }
    void runUntilHalt() {
        while (!idle()) scheduler.advanceToNext(10'000'000);
    }
    std::vector<std::string> sentMorse(toolkit::Millis unit) const { return testing_support::readMorse(flashes, unit); }

    toolkit::VirtualScheduler scheduler;
    TForm1 form1{scheduler};
    TForm2 form2{form1};
    std::vector<testing_support::Flash> flashes;
};

}  // namespace ui_testing

/*
 * Cuts a repeatable drill down to a wanted number of lamp edges, then enters it with its speed
 * settings through the control panel's own widgets.
 */
#include "bench/bench_sending.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <random>

#include "drills/drills.h"
#include "engine/programmes.h"
#include "ui/windows/control_panel.h"

namespace bench {

toolkit::CodeText benchText(std::size_t edges) {
    std::mt19937 random(1);
    const toolkit::CodeText drill = drills::drillText(drills::Drill::CharAZ, random);
    toolkit::CodeText text;
    std::size_t count = 0;
    for (toolkit::Code c : drill) {
        // Tested before the character is added, so the last one may pass `edges`; the trimming
        // below can then leave fewer, or nothing if no space was reached.
        if (count >= edges) break;
        text.push_back(c);
        if (const auto programme = engine::programmeFor(c)) {
            // Each count is two edges, lamp on and lamp off: a group with count 3 adds 6.
            for (int i = 0; i < programme->size; ++i) count += 2 * programme->groups[i].count;
        }
    }
    while (!text.empty() && text.back() != ' ') text.pop_back();  // end on a group boundary
    return text;
}

void setUpSending(ui::ControlPanel& panel, const toolkit::CodeText& text) {
    // The click toggles the box, so Slow must be on beforehand; a second call on the same panel
    // would turn it back on.
    QTest::mouseClick(panel.findChild<QCheckBox*>(QStringLiteral("slowBox")), Qt::LeftButton);  // Slow off
    panel.findChild<QLineEdit*>(QStringLiteral("speedField"))->setText(QStringLiteral("1"));
    panel.findChild<QLineEdit*>(QStringLiteral("spaceField"))->setText(QStringLiteral("6"));
    panel.memo()->setPlainText(QString::fromStdU32String(toolkit::unicodeFromCodes(text)));
}

}  // namespace bench

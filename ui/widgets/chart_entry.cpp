/*
 * Lays out and paints one fixed-size entry from values set once in the constructor. The size hint
 * and the painting build the strip's width from the same constants, so they have to change
 * together. Painting runs label, strip, flashes, note, each step relying on the pen, brush or font
 * left by the one before.
 */
#include "ui/widgets/chart_entry.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/qt/colors.h"
#include "ui/widgets/fonts.h"

namespace ui {

namespace {

constexpr int kHeight = 35;
constexpr int kSpacing = 6;       // between the label and the strip
constexpr int kStripPadding = 3;  // inside the strip, around the flashes
constexpr int kStripTop = 7;      // room above the middle for an accent over a capital-high letter
constexpr int kStripHeight = 14;
constexpr int kNoteTop = kStripTop + kStripHeight + 1;
// 2 * 7 + 14 = 28, so the label centres on 14, as does the strip, which spans 7 to 21.
constexpr int kLabelHeight = 2 * kStripTop + kStripHeight;  // the label's middle is the strip's

QFont noteFont() { return sansSerif(11); }

}  // namespace

ChartEntry::ChartEntry(const QString& label, std::vector<trainer::ChartFlash> flashes, const QString& note,
                       int labelWidth, int stripUnits, QWidget* parent)
    : QWidget(parent),
      m_label(label),
      m_flashes(std::move(flashes)),
      m_note(note),
      m_labelWidth(labelWidth),
      m_stripUnits(stripUnits) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ChartEntry::sizeHint() const {
    const int strip = m_stripUnits * kUnitPixels + 2 * kStripPadding;
    // Measured in the font the note is painted in, so a note longer than the strip widens the
    // entry instead of being cut.
    const int note = QFontMetrics(noteFont()).horizontalAdvance(m_note);
    return {m_labelWidth + kSpacing + std::max(strip, note), kHeight};
}

void ChartEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, m_labelWidth, kLabelHeight), Qt::AlignCenter | Qt::TextDontClip, m_label);

    const int left = m_labelWidth + kSpacing;
    const QRect strip(left, kStripTop, m_stripUnits * kUnitPixels + 2 * kStripPadding, kStripHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toolkit::qt::toQColor(toolkit::colors::navy));
    painter.drawRoundedRect(strip, 3, 3);
    painter.setBrush(toolkit::qt::toQColor(toolkit::colors::yellow));
    // Times become pixels here: with start 4 and length 3, a flash begins 12 pixels after the
    // padding and is 9 wide.
    for (const trainer::ChartFlash& flash : m_flashes) {
        painter.drawRoundedRect(
            QRectF(strip.left() + kStripPadding + flash.start * kUnitPixels, strip.top() + kStripPadding,
                   flash.length * kUnitPixels, kStripHeight - 2 * kStripPadding),
            2, 2);
    }

    if (m_note.isEmpty()) return;
    painter.setFont(noteFont());
    // The strip left the painter without a pen, and text drawn that way would not show.
    painter.setPen(QColor(0xa0, 0x41, 0x00));
    painter.drawText(QRect(left, kNoteTop, width() - left, kHeight - kNoteTop), Qt::AlignLeft | Qt::AlignTop, m_note);
}

}  // namespace ui

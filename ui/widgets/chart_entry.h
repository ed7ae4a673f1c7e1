// One entry of the code chart: a character (or a few examples) large on the left, its flashes drawn to scale on a
// strip of the lamp's navy as the lamp lights them, and a short note below the strip. It keeps what it shows and
// paints it; the code chart decides what that is.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "trainer/code_chart.h"

namespace ui {

class ChartEntry : public QWidget {
    Q_OBJECT
public:
    // `label` in a box `labelWidth` pixels wide; the strip holds `stripUnits` units of time.
    ChartEntry(const QString& label, std::vector<trainer::ChartFlash> flashes, const QString& note, int labelWidth,
               int stripUnits, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    const QString& note() const { return m_note; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kUnitPixels = 3;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    std::vector<trainer::ChartFlash> m_flashes;
    QString m_note;
    int m_labelWidth;
    int m_stripUnits;
};

}  // namespace ui

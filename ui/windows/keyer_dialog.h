// Training > Keyer: the key the learner keys with. The straight key is the space bar or the left mouse button on the
// lamp; iambic A and B key from paddles (left Control or "[" the dot, right Control or "]" the dash) through the
// keyer (keying::Keyer), at a speed of its own in words per minute or, by default, at the timing in force.
// Return applies, Escape leaves everything as it was.
#pragma once

#include <QDialog>

#include "keying/keyer.h"

class QRadioButton;
class QSpinBox;

namespace ui {

class KeyerDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyerDialog(QWidget* parent = nullptr);

    // Opens on `choice`; the timing in force keys at `timingWpm` words per minute.
    void open(const keying::KeyerChoice& choice, double timingWpm);
    // What the dialog holds.
    keying::KeyerChoice choice() const;

signals:
    void keyerChosen(const keying::KeyerChoice& choice);

private:
    QRadioButton* m_straightOption;
    QRadioButton* m_iambicAOption;
    QRadioButton* m_iambicBOption;
    QSpinBox* m_wpmField;
};

}  // namespace ui

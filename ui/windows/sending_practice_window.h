// Training > Sending practice (Ctrl+T): the learner keys the lamp and the program reads their keying back.
//
// While the window shows, the learner's key (ui::LearnerKey) is on: the space bar in this window or the lamp window,
// or the left mouse button on the lamp, lights the lamp exactly as long as it is held, or with a keyer chosen the
// paddles light it with the keyer's elements (Training > Keyer), and the keying is decoded as it comes. As the keying comes the window shows the decoded text beside the target text, the accuracy against the target
// (the copy check's alignment, scoring what has been keyed so far), the learner's speed, a chart of each mark and gap
// against its ideal length at that speed (drawn again at each word end), and one line of advice.
//
// Escape ends the session: sessionEnded() is emitted with what was keyed (when anything was), and the next key-down
// begins a new one.
#pragma once

#include <QWidget>
#include <chrono>
#include <optional>
#include <vector>

#include "keying/decoded_text.h"
#include "keying/decoder.h"
#include "keying/sending_session.h"
#include "toolkit/cp1252.h"
#include "toolkit/timer.h"
#include "ui/session/learner_key.h"

class QChart;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class KeyingHost;

class SendingPracticeWindow : public QWidget {
    Q_OBJECT
public:
    // Times keys on `scheduler`'s clock; lights the lamp and reads the lesson through `host`.
    SendingPracticeWindow(toolkit::Scheduler& scheduler, KeyingHost& host, QWidget* parent = nullptr);
    ~SendingPracticeWindow() override;

    // The lamp window and the lamp: the space bar keys in `lampWindow` too, the left button on `lamp`.
    void keyFrom(QWidget* lampWindow, QWidget* lamp);

    // The target: the lesson's characters, a drill of them, or what the learner typed.
    QString targetText() const;
    void setTargetText(const QString& text);

    // As the keying stands.
    toolkit::CodeText decodedText() const { return m_text.text(); }
    const keying::Decoder& decoder() const { return m_key.decoder(); }
    std::optional<double> accuracyPercent() const;
    QString speedLine() const;
    QString adviceLine() const;
    QChart* timingChart() const { return m_chart; }

    // Escape: ends the session.
    void endSession();

signals:
    // A session with something keyed ended.
    void sessionEnded(const keying::SendingSession& session);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void takeEvents(const std::vector<keying::Event>& events);
    void showKeying();
    void showChart();
    void fillFromLesson();
    void fillWithDrill();

    KeyingHost& m_host;
    LearnerKey m_key;
    keying::DecodedText m_text;
    std::size_t m_charted = 0;  // elements in the chart

    QLineEdit* m_targetField;
    QPushButton* m_lessonButton;
    QPushButton* m_drillButton;
    QLabel* m_decodedLabel;
    QLabel* m_accuracyLabel;
    QLabel* m_speedLabel;
    QLabel* m_adviceLabel;
    QChart* m_chart;
};

}  // namespace ui

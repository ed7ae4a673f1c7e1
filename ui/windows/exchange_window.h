// Training > Flashing-light exchange: the program plays the other station of an exchange by flashing light
// (docs/exchange.md). The learner chooses to receive or to send, and a message source (the built-in messages or a
// file of their own), and presses Start. The program's signals flash on the lamp, sent by a signal engine of their
// own (exchange::LampStation) at the timing in force, the lamp taken from whatever sent on it (ui::LampChannel); the
// learner's go through the learner's key (ui::LearnerKey) and its keying decoder. As on a bridge, each station has its
// own lamp: the ship's is the lamp, the learner's a small one in this window, which their key lights; neither darkens
// the other. The transcript shows both stations' signals as they pass ("Ship: AA AA AA", "You: TTT"); receiving, the
// ship's words only by their place until the copy is checked (exchange::Exchange::shown). Receiving, after R the copy
// field takes the learner's copy of the message, and Ctrl+Return checks it as the copy check does; sending,
// the program's reception is checked against the message when it has answered AR. Escape ends the exchange.
#pragma once

#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/sending_interfaces.h"
#include "exchange/exchange.h"
#include "exchange/lamp_station.h"
#include "keying/decoder.h"
#include "keying/sending_session.h"
#include "ui/session/drill_target.h"
#include "ui/session/keying_host.h"
#include "ui/session/learner_key.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace ui {

class LampShape;

// What the exchange needs of the rest of the program.
class ExchangeHost {
public:
    virtual ~ExchangeHost() = default;
    // The timing the memo's sending uses or would use; nothing, with the problem in words, when there is none.
    virtual std::optional<SendingTiming> timing(QString* problem) const = 0;
    // The lamp the program's signals flash on (without its caption), and the colour and mode the memo's flashes have.
    virtual engine::LampOutput& lamp() = 0;
    virtual toolkit::Rgb lampColor() const = 0;
    virtual bool screenMode() const = 0;
};

class ExchangeWindow : public QWidget, private exchange::ExchangeListener {
    Q_OBJECT
public:
    // The learner keys through `keyingHost` (ui::LearnerKey), on the window's own lamp.
    ExchangeWindow(toolkit::Scheduler& scheduler, ExchangeHost& host, KeyingHost& keyingHost,
                   QWidget* parent = nullptr);
    ~ExchangeWindow() override;
    ExchangeWindow(const ExchangeWindow&) = delete;
    ExchangeWindow& operator=(const ExchangeWindow&) = delete;

    // Start: a new exchange with a message drawn from the source chosen.
    void start();
    // Escape: the exchange ends where it stands, the lamp dark.
    void end();
    // Ctrl+Return, once R is in: the copy checked against the message.
    void checkCopy();
    // The lamp window and the lamp: the space bar keys in `lampWindow` too, the left button on `lamp`.
    void keyFrom(QWidget* lampWindow, QWidget* lamp) { m_key.keyFrom(lampWindow, lamp); }
    // The learner's own lamp, lit while their key is held.
    LampShape* ownLamp() const;
    // The engine the ship's signals flash with, for the lamp channel to hold to the flash limit.
    engine::SignalEngine& stationEngine() { return m_station.engine(); }

    const exchange::Exchange& exchange() const { return m_exchange; }
    // As shown: one line a signal, "Ship: " or "You: " before it.
    QString transcriptText() const;

signals:
    // An exchange is about to begin: the lamp must be the ship's (whatever else sends on it stops).
    void starting();
    // The learner's copy was checked, in an exchange sent at `timing` and started at `startedAt`.
    void copyChecked(const trainer::CopyCheck& check, const ui::SendingTiming& timing,
                     std::chrono::system_clock::time_point startedAt);
    // Sending: the ship answered AR; the learner's keying as a session of sending, the message its target and what
    // the ship acknowledged its text.
    void sendingEnded(const keying::SendingSession& session);

protected:
    void showEvent(QShowEvent* event) override;
    // Closed, not minimised: the exchange ends as at Escape.
    void hideEvent(QHideEvent* event) override;

private:
    void transcriptChanged() override;
    void stateChanged(exchange::State state) override;
    toolkit::CodeText drawMessage();
    void showResult(const trainer::CopyCheck& check);
    void showStatus();
    void endSending();
    void chooseFile();

    class OwnLampKeying;
    ExchangeHost& m_host;
    std::unique_ptr<OwnLampKeying> m_ownKeying;  // the learner's key, on their own lamp
    exchange::LampStation m_station;
    exchange::Exchange m_exchange;
    std::optional<SendingTiming> m_timing;
    std::chrono::system_clock::time_point m_startedAt;
    std::mt19937 m_random;
    LearnerKey m_key;

    QRadioButton* m_receivingButton;
    QRadioButton* m_sendingButton;
    QComboBox* m_sourceBox;
    QCheckBox* m_procedureBox;  // the ship asks the learner's identity (CS) and waits once (AS)
    QLineEdit* m_fileField;
    QPushButton* m_browseButton;
    QPushButton* m_startButton;
    QLabel* m_statusLabel;
    QLabel* m_messageLabel;
    QPlainTextEdit* m_transcriptView;
    QWidget* m_copyRow;  // receiving: the copy field and its label
    QLineEdit* m_copyField;
    QLabel* m_accuracyLabel;
    QTextEdit* m_alignmentView;
};

}  // namespace ui

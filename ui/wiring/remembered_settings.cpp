/*
 * Puts stored settings back into the windows and the session at start-up, then writes them again
 * as they change. rememberSettings walks the rows of keptSettings() and picks a keep function by
 * the row's kind. That function reads the stored value, applies it if it is acceptable, and only
 * then hands saveOnChange a lambda that writes the current value. Because saving is connected
 * after restoring, applying a value does not write it straight back, and the order of the rows
 * matters. The sight conditions follow the same path through keepSightConditions, outside the
 * table.
 */
#include "ui/wiring/remembered_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/wpm.h"
#include "keying/keyer.h"
#include "toolkit/convert.h"
#include "toolkit/errors.h"
#include "toolkit/qt/guard.h"
#include "transceiver/transceiver.h"
#include "ui/windows/control_panel.h"
#include "ui/windows/drill_builder_window.h"
#include "ui/session/settings.h"
#include "ui/session/sight_player.h"
#include "ui/session/training_session.h"
#include "ui/windows/transceiver_window.h"

namespace ui {

namespace {

constexpr int kLongestText = 4096;

using Kind = KeptSetting::Kind;
using Window = KeptSetting::Window;
using Check = KeptSetting::Check;

// Runs `save` when `sender` emits `signal` and when remembering starts.
template <typename Sender, typename Signal>
void saveOnChange(Settings& settings, Sender* sender, Signal signal, std::function<void()> save) {
    QObject::connect(sender, signal, &settings, save);
    QObject::connect(&settings, &Settings::rememberingStarted, sender, save);
}

// True when `check` takes the text without throwing: the rule the field's own user applies.
template <typename Rule>
bool acceptedBy(Rule rule, const QString& text) {
    try {
        rule(text.toStdString());
        return true;
    } catch (const toolkit::Error&) {
        return false;
    }
}

// Used both before a stored text is put in its field and before a typed text is stored, so the two
// directions agree on what is acceptable.
bool passes(Check check, const QString& text) {
    switch (check) {
        case Check::AnyText:
            return true;
        case Check::Integer:
            return acceptedBy([](const std::string& t) { return toolkit::strToInt(t); }, text);
        case Check::ProbeTime:
            return acceptedBy([](const std::string& t) { return transceiver::probeInterval(t); }, text);
        case Check::PickedCharacters:
            // Counts UTF-16 units, and looks at the length only, not at which characters were
            // picked.
            return text.size() <= 256;
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new Check is left out.
    return false;
}

// A text field whose text is kept when it passes the check; another text is not kept.
void keepField(Settings& settings, const QString& key, QLineEdit* field, Check check) {
    // The stricter of the two limits: a field with maxLength 10 gives 10, while one left at Qt's
    // default of 32767 gives 4096.
    const int longest = std::min(field->maxLength(), kLongestText);
    if (const auto text = settings.text(key, longest); text && passes(check, *text)) field->setText(*text);
    saveOnChange(settings, field, &QLineEdit::textChanged, [&settings, key, field, check, longest] {
        const QString text = field->text();
        // The length is tested again because a field whose own limit is above 4096 can hold more
        // than may be read back.
        if (text.size() <= longest && passes(check, text)) {
            settings.setText(key, text);
        } else {
            // Without the removal, the last accepted text would stay stored and return at the next
            // start, although the field had since held something else.
            settings.remove(key);
        }
    });
}

// A number field kept within its own range.
void keepNumber(Settings& settings, const QString& key, QSpinBox* field) {
    // The range is the spin box's at this moment, so its minimum and maximum must be set before
    // the settings are restored.
    if (const auto value = settings.number(key, field->minimum(), field->maximum())) field->setValue(*value);
    saveOnChange(settings, field, &QSpinBox::valueChanged,
                 [&settings, key, field] { settings.setNumber(key, field->value()); });
}

// With nothing stored, the box keeps the state its window gave it. setChecked emits toggled only
// when the state really changes, so a stored value equal to the present one runs no handler.
void keepBox(Settings& settings, const QString& key, QAbstractButton* box) {
    if (const auto checked = settings.flag(key)) box->setChecked(*checked);
    saveOnChange(settings, box, &QAbstractButton::toggled,
                 [&settings, key, box] { settings.setFlag(key, box->isChecked()); });
}

void keepItem(Settings& settings, const QString& key, QAction* item) {
    if (const auto checked = settings.flag(key)) item->setChecked(*checked);
    saveOnChange(settings, item, &QAction::toggled,
                 [&settings, key, item] { settings.setFlag(key, item->isChecked()); });
}

// A group of options kept as the name of the one checked (its object name without "Option"); none checked keeps
// nothing.
void keepOptions(Settings& settings, const QString& key, const std::vector<QRadioButton*>& options) {
    // Runs parallel to `options`: position i holds the name of button i, which lets the index
    // found below pick the button. For "small1Option" the entry is "small1". A name listed in the
    // table must end in the six letters of "Option", or the cut takes part of the name itself.
    QStringList values;
    for (const QRadioButton* option : options) values << option->objectName().chopped(6);  // "microOption": "micro"
    if (const auto chosen = settings.choice(key, values)) options[values.indexOf(*chosen)]->setChecked(true);
    for (QRadioButton* option : options) {
        saveOnChange(settings, option, &QRadioButton::toggled, [&settings, key, option] {
            // Moving from one radio button to another toggles both. Only the one now checked
            // writes; otherwise the button being left could store its own name over the new
            // choice. When remembering starts, all the lambdas run and this test again lets just
            // the checked one write.
            if (option->isChecked()) settings.setText(key, option->objectName().chopped(6));
        });
    }
}

// Only a choice is kept. A file that says the notice was shown but holds no choice (kept before closing the notice
// made one) brings the notice back, so the learner chooses.
void keepFlashLimit(Settings& settings, const QString& key, FlashSafety& safety) {
    if (const auto on = settings.flag(key)) safety.setChoice(*on);
    saveOnChange(settings, &safety, &FlashSafety::choiceChanged, [&settings, &safety, key] {
        // While no choice has been made nothing is written, so starting to remember does not turn
        // an open question into an answer.
        if (const auto on = safety.choice()) settings.setFlag(key, *on);
    });
}

// The speed in words per minute in force, as "18/10" (character/effective); empty while Speed and Space hold.
void keepWpmSetting(Settings& settings, const QString& key, TrainingSession& session) {
    if (const auto text = settings.text(key, 32)) {
        const QStringList parts = text->split(QLatin1Char('/'));
        bool characterRead = false;
        bool effectiveRead = false;
        if (parts.size() == 2) {
            // Each number has its own success flag, since a shared one would show only the second
            // result. The C locale reads a point as the decimal sign whatever the learner's
            // language, matching how the text is written below. "18/10" gives 18 and 10; "18"
            // alone makes one part and is ignored, as is a pair that wpmProblem objects to.
            const engine::WpmSetting setting{QLocale::c().toDouble(parts[0], &characterRead),
                                             QLocale::c().toDouble(parts[1], &effectiveRead)};
            if (characterRead && effectiveRead && !engine::wpmProblem(setting)) session.setWpmSetting(setting);
        }
    }
    saveOnChange(settings, &session, &TrainingSession::wpmSettingChanged, [&settings, &session, key] {
        // Up to eight significant digits without trailing zeros: 18 is written "18" and 17.5
        // "17.5". A long pair such as "17.142857/10.909091" takes 19 characters, within the 32
        // allowed on reading.
        const auto& setting = session.wpmSetting();
        settings.setText(key, setting ? QStringLiteral("%1/%2").arg(QLocale::c().toString(setting->characterWpm, 'g', 8),
                                                                     QLocale::c().toString(setting->effectiveWpm, 'g', 8))
                                      : QString());
    });
}

// The key as "iambic-b" or, with a speed of the keyer's own, "iambic-b/18".
void keepKeyer(Settings& settings, const QString& key, TrainingSession& session) {
    if (const auto text = settings.text(key, 32)) {
        const QStringList parts = text->split(QLatin1Char('/'));
        const auto mode = keying::keyerModeNamed(parts[0].toStdString());
        bool speedRead = parts.size() == 2;
        const double wpm = speedRead ? QLocale::c().toDouble(parts[1], &speedRead) : 0;
        const bool speedFits = speedRead && wpm >= engine::kLowestWpm && wpm <= engine::kHighestWpm;
        if (mode && (parts.size() == 1 || speedFits)) {
            session.setKeyer({*mode, speedFits ? std::optional<double>(wpm) : std::nullopt});
        }
    }
    saveOnChange(settings, &session, &TrainingSession::keyerChanged, [&settings, &session, key] {
        const keying::KeyerChoice& choice = session.keyer();
        // The name written here has to be one that keyerModeNamed recognises, or the key is not
        // restored at the next start.
        QString text = QString::fromLatin1(keying::nameOf(choice.mode));
        if (choice.wpm) text += QLatin1Char('/') + QLocale::c().toString(*choice.wpm, 'g', 8);
        settings.setText(key, text);
    });
}

// Searches all descendants for both the type and the object name, so a control of another type
// under the right name also counts as absent. `key` serves only the message. The result is never
// null, as qFatal does not return.
template <typename T>
T* control(QWidget& window, const char* key, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("The setting %s is kept from a control named %s, which the window does not have", key, name);
    return found;
}

}  // namespace

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// Moving a row changes behaviour: if "drill/set" stood before the drill fields, its saving would
// already be connected when a restored field chose an option, and that option could replace the
// stored one. A row that names no check accepts any text.
const std::vector<KeptSetting>& keptSettings() {
    static const std::vector<KeptSetting> table = {
        // the size before Black: a circle size sets the navy backdrop, which Black then turns black
        {"lamp/size",
         Window::ControlPanel,
         Kind::Options,
         {"microOption", "small1Option", "small2Option", "medium1Option", "medium2Option", "largeOption",
          "extraLargeOption", "screenOption"}},
        {"lamp/colour",
         Window::ControlPanel,
         Kind::Options,
         {"whiteOption", "yellowOption", "redOption", "greenOption"}},
        {"lamp/black", Window::ControlPanel, Kind::Box, {"blackBox"}},
        {"lamp/feedback", Window::ControlPanel, Kind::Box, {"feedbackBox"}},
        {"timing/slow", Window::ControlPanel, Kind::Box, {"slowBox"}},
        {"timing/long", Window::ControlPanel, Kind::Box, {"longIsFourShortBox"}},
        {"timing/speed", Window::ControlPanel, Kind::Field, {"speedField"}, Check::Integer},
        {"timing/space", Window::ControlPanel, Kind::Field, {"spaceField"}, Check::Integer},
        {"timing/wordsPerMinute", Window::ControlPanel, Kind::WpmSetting, {"wpmAction"}},
        {"training/hideText", Window::ControlPanel, Kind::MenuItem, {"hideTextAction"}},
        {"training/feedbackAfter", Window::ControlPanel, Kind::MenuItem, {"feedbackAfterAction"}},
        {"training/standardRhythm", Window::ControlPanel, Kind::MenuItem, {"standardRhythmAction"}},
        {"training/tone", Window::ControlPanel, Kind::MenuItem, {"toneAction"}},
        {"training/keyer", Window::ControlPanel, Kind::Keyer, {"keyerAction"}},
        {"transceiver/fileName", Window::Transceiver, Kind::Field, {"fileNameField"}},
        {"transceiver/probe", Window::Transceiver, Kind::Field, {"probeField"}, Check::ProbeTime},
        {"safety/flashLimit", Window::ControlPanel, Kind::FlashLimit, {"flashLimitAction"}},
        // the fields before the options: a field's change chooses its option, which the kept option then overrides
        {"drill/lesson", Window::DrillBuilder, Kind::Number, {"lessonField"}},
        {"drill/characters", Window::DrillBuilder, Kind::Field, {"pickedField"}, Check::PickedCharacters},
        {"drill/groupLength", Window::DrillBuilder, Kind::Number, {"groupLengthField"}},
        {"drill/groups", Window::DrillBuilder, Kind::Number, {"groupsField"}},
        {"drill/minutes", Window::DrillBuilder, Kind::Number, {"minutesField"}},
        {"drill/set", Window::DrillBuilder, Kind::Options, {"lessonOption", "pickedOption"}},
        {"drill/size", Window::DrillBuilder, Kind::Options, {"groupsOption", "minutesOption"}},
    };
    return table;
}

// Wider than the table: the sight conditions, for one, are kept by keepSightConditions. The result
// fills %1 in the tooltip set by rememberSettings.
QString keptSettingsInWords() {
    return QCoreApplication::translate("ui::RememberedSettings",
                                       "Speed, Space, the speed in words per minute, Slow, Long, the size and colour, "
                                       "Black, Feedback, the Training menu's items, the flash limit, "
                                       "the transceiver's file and probe, the custom drill with its Koch lesson, the "
                                       "lesson's length and speed, the keyer, the sight conditions, and the "
                                       "assessment's file of code groups");
}

// Call it once, after the windows have named their controls and connected their handlers: a
// restored value takes effect through those handlers, and a second call would connect the saving
// twice.
void rememberSettings(Settings& settings, ControlPanel& panel, TransceiverWindow& transceiver,
                      DrillBuilderWindow& builder, TrainingSession& session) {
    for (const KeptSetting& row : keptSettings()) {
        // The casts give the three unrelated classes a common type for the conditional. Whatever
        // is neither of the first two falls to the builder, so a new Window value needs its own
        // branch here.
        QWidget& window = row.window == Window::ControlPanel  ? static_cast<QWidget&>(panel)
                          : row.window == Window::Transceiver ? static_cast<QWidget&>(transceiver)
                                                              : static_cast<QWidget&>(builder);
        const QString key = QString::fromLatin1(row.key);
        // Each row must name at least one control, as front() on an empty list is undefined. Only
        // Options goes on to use the whole list.
        const char* name = row.objectNames.front();
        switch (row.kind) {
            case Kind::Field:
                keepField(settings, key, control<QLineEdit>(window, row.key, name), row.check);
                break;
            case Kind::Number:
                keepNumber(settings, key, control<QSpinBox>(window, row.key, name));
                break;
            case Kind::Box:
                keepBox(settings, key, control<QAbstractButton>(window, row.key, name));
                break;
            case Kind::MenuItem:
                keepItem(settings, key, control<QAction>(window, row.key, name));
                break;
            case Kind::Options: {
                std::vector<QRadioButton*> options;
                for (const char* option : row.objectNames)
                    options.push_back(control<QRadioButton>(window, row.key, option));
                keepOptions(settings, key, options);
                break;
            }
            case Kind::FlashLimit:
                // The result is dropped on purpose: the call ends the program if the item is
                // missing, while the value itself comes from the session. The two kinds below do
                // the same.
                control<QAction>(window, row.key, name);  // the menu item the choice is shown in
                keepFlashLimit(settings, key, session.flashSafety());
                break;
            case Kind::WpmSetting:
                control<QAction>(window, row.key, name);  // the menu item that sets it
                keepWpmSetting(settings, key, session);
                break;
            case Kind::Keyer:
                control<QAction>(window, row.key, name);  // the menu item that sets it
                keepKeyer(settings, key, session);
                break;
        }
    }

    QAction* remember = control<QAction>(panel, "remember", "rememberSettingsAction");
    remember->setChecked(settings.remembering());
    remember->setEnabled(settings.canRemember());
    // Both texts go in through a single arg call, so a percent sign in the file path is not
    // mistaken for a place marker.
    remember->setToolTip(
        QCoreApplication::translate("ui::RememberedSettings",
                                    "Keep %1 in %2, and restore them at start-up. Turning this off deletes that file.")
            .arg(keptSettingsInWords(), settings.filePath()));
    // A QMenu does not show its actions' tooltips unless told to. Unlike the controls above, a
    // missing menu is tolerated and costs only the tooltip.
    if (QMenu* fileMenu = panel.findChild<QMenu*>(QStringLiteral("fileMenu"))) fileMenu->setToolTipsVisible(true);
    // triggered comes from the learner's use of the item, not from setChecked. The connection
    // below can therefore set the check mark from the settings without calling setRemembering
    // again.
    toolkit::qt::connectGuarded(remember, &QAction::triggered, &settings,
                                [&settings](bool checked) { settings.setRemembering(checked); });
    QObject::connect(&settings, &Settings::rememberingChanged, remember, &QAction::setChecked);
}

void keepSightConditions(Settings& settings, SightPlayer& player) {
    const QString key = QStringLiteral("sight/conditions");
    // Conditions are applied only when the text is found and readSight can read it; otherwise the
    // player is left as it was. This comes before the saving is connected, so restoring does not
    // write the description back.
    if (const auto text = settings.text(key, 200))
        if (const auto conditions = engine::readSight(text->toStdString())) player.setConditions(*conditions);
    auto save = [&settings, &player, key] {
        settings.setText(key, QString::fromStdString(engine::describeSight(player.conditions())));
    };
    saveOnChange(settings, &player, &SightPlayer::conditionsChanged, save);
}

}  // namespace ui

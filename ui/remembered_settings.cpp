/*
 * Ties widgets to stored values, one key per field, box, menu item or option group. A keep
 * function first puts the stored value into its widget and only then connects the widget's change
 * signal, so restoring does not write the value straight back. The same save runs when remembering
 * starts, which records the current state without waiting for an edit. Restoring one widget can
 * change another, so the order of the calls matters.
 */
#include "ui/remembered_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <functional>
#include <vector>

#include "toolkit/convert.h"
#include "toolkit/errors.h"
#include "toolkit/qt/guard.h"
#include "transceiver/transceiver.h"
#include "ui/control_panel.h"
#include "ui/drill_builder_window.h"
#include "ui/settings.h"
#include "ui/transceiver_window.h"

namespace ui {

namespace {

// Bounds what is read and written for a text field; a QLineEdit by itself allows 32767 characters
// unless told otherwise.
constexpr int kLongestText = 4096;

// Searches the whole widget tree by object name. A name or type that does not match gives null,
// which the keep functions skip, so renaming a widget silently stops it being kept.
template <typename T>
T* child(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Runs `save` when `sender` emits `signal` and when remembering starts.
template <typename Sender, typename Signal>
void saveOnChange(Settings& settings, Sender* sender, Signal signal, std::function<void()> save) {
    // The signal's arguments are dropped and `save` reads the widget itself, so one function
    // serves both connections. Each connection has the other object as its context, so `save`
    // cannot run once the widget or the settings are gone.
    QObject::connect(sender, signal, &settings, save);
    QObject::connect(&settings, &Settings::rememberingStarted, sender, save);
}

// True when `check` takes the text without throwing: the rule the field's own user applies.
template <typename Check>
bool acceptedBy(Check check, const QString& text) {
    try {
        // Only the throwing counts; the converted value is discarded. Exceptions other than
        // toolkit::Error pass on to the caller.
        check(text.toStdString());
        return true;
    } catch (const toolkit::Error&) {
        return false;
    }
}

bool convertsToInteger(const QString& text) {
    return acceptedBy([](const std::string& t) { return toolkit::strToInt(t); }, text);
}

bool isProbeTime(const QString& text) {
    return acceptedBy([](const std::string& t) { return transceiver::probeInterval(t); }, text);
}

// A text field whose text is kept when `valid` accepts it; another text is not kept.
void keepField(Settings& settings, const QString& key, QLineEdit* field, std::function<bool(const QString&)> valid) {
    if (!field) return;
    // The smaller bound wins: a field limited to 10 characters gives 10, one with the default
    // limit gives 4096.
    const int longest = std::min(field->maxLength(), kLongestText);
    // The stored text is checked again here, since the file can have changed between runs.
    if (const auto text = settings.text(key, longest); text && valid(*text)) field->setText(*text);
    saveOnChange(settings, field, &QLineEdit::textChanged, [&settings, key, field, valid, longest] {
        const QString text = field->text();
        if (text.size() <= longest && valid(text)) {
            settings.setText(key, text);
        } else {
            // Dropping the key keeps an older text from returning at the next start in place of
            // the refused one. With a bound of 4096, a text of 5000 characters removes the key,
            // and shortening it to an accepted one writes it again.
            settings.remove(key);
        }
    });
}

// A number field kept within its own range.
void keepNumber(Settings& settings, const QString& key, QSpinBox* field) {
    if (!field) return;
    // The field's own range goes with the read, because setValue() would quietly clamp a number
    // outside it.
    if (const auto value = settings.number(key, field->minimum(), field->maximum())) field->setValue(*value);
    saveOnChange(settings, field, &QSpinBox::valueChanged,
                 [&settings, key, field] { settings.setNumber(key, field->value()); });
}

void keepBox(Settings& settings, const QString& key, QAbstractButton* box) {
    if (!box) return;
    // The test is whether a value is stored, not whether it is true: a stored false unchecks a box
    // that starts checked.
    if (const auto checked = settings.flag(key)) box->setChecked(*checked);
    saveOnChange(settings, box, &QAbstractButton::toggled,
                 [&settings, key, box] { settings.setFlag(key, box->isChecked()); });
}

void keepItem(Settings& settings, const QString& key, QAction* item) {
    if (!item) return;
    if (const auto checked = settings.flag(key)) item->setChecked(*checked);
    // toggled also reports changes made by setChecked(), which triggered does not, so changes made
    // by the program are kept too.
    saveOnChange(settings, item, &QAction::toggled,
                 [&settings, key, item] { settings.setFlag(key, item->isChecked()); });
}

// A group of options kept as the name of the one checked (its object name without "Option"); none checked keeps
// nothing.
void keepOptions(Settings& settings, const QString& key, QWidget& window, const std::vector<const char*>& names) {
    std::vector<std::pair<QString, QRadioButton*>> options;
    QStringList values;
    for (const char* name : names) {
        if (QRadioButton* option = child<QRadioButton>(window, name)) {
            // Chops the six letters of "Option", so every name passed in must end with that word.
            // The rest is what gets stored; renaming an option orphans the value kept under its
            // old name.
            options.emplace_back(QString::fromLatin1(name).chopped(6), option);  // "microOption" is kept as "micro"
            values << options.back().first;
        }
    }
    if (const auto chosen = settings.choice(key, values)) {
        for (const auto& [value, option] : options) {
            // Checking the chosen one is enough, as exclusive radio buttons uncheck their
            // siblings.
            if (value == *chosen) option->setChecked(true);
        }
    }
    for (const auto& [value, option] : options) {
        saveOnChange(settings, option, &QRadioButton::toggled, [&settings, key, value = value, option = option] {
            // Moving from micro to large emits toggled twice. The button going off writes nothing
            // and the one going on writes "large", so the order of the two signals does not
            // matter.
            if (option->isChecked()) settings.setText(key, value);
        });
    }
}

void keepFlashSafety(Settings& settings, FlashSafety& safety) {
    // Only a choice is kept. A file that says the notice was shown but holds no choice (kept before closing the
    // notice made one) brings the notice back, so the learner chooses.
    const QString choiceKey = QStringLiteral("safety/flashLimit");
    if (const auto on = settings.flag(choiceKey)) safety.setChoice(*on);
    saveOnChange(settings, &safety, &FlashSafety::choiceChanged, [&settings, &safety, choiceKey] {
        // A choice of false is stored as well; only the absence of a choice writes nothing.
        if (const auto on = safety.choice()) settings.setFlag(choiceKey, *on);
    });
}

}  // namespace

void rememberDrillSettings(Settings& settings, DrillBuilderWindow& builder) {
    // The fields before the options: a field's change chooses its option, which the kept option then overrides.
    keepNumber(settings, QStringLiteral("drill/lesson"), child<QSpinBox>(builder, "lessonField"));
    // The limit counts UTF-16 units and holds for both restoring and saving: 256 are kept, 257
    // remove the key.
    keepField(settings, QStringLiteral("drill/characters"), child<QLineEdit>(builder, "pickedField"),
              [](const QString& text) { return text.size() <= 256; });
    keepNumber(settings, QStringLiteral("drill/groupLength"), child<QSpinBox>(builder, "groupLengthField"));
    keepNumber(settings, QStringLiteral("drill/groups"), child<QSpinBox>(builder, "groupsField"));
    keepNumber(settings, QStringLiteral("drill/minutes"), child<QSpinBox>(builder, "minutesField"));
    keepOptions(settings, QStringLiteral("drill/set"), builder, {"lessonOption", "pickedOption"});
    keepOptions(settings, QStringLiteral("drill/size"), builder, {"groupsOption", "minutesOption"});
}

void rememberWindowSettings(Settings& settings, ControlPanel& panel, TransceiverWindow& transceiver) {
    // The size before Black: a circle size sets the navy backdrop, which Black then turns black.
    keepOptions(settings, QStringLiteral("lamp/size"), panel,
                {"microOption", "small1Option", "small2Option", "medium1Option", "medium2Option", "largeOption",
                 "extraLargeOption", "screenOption"});
    keepOptions(settings, QStringLiteral("lamp/colour"), panel,
                {"whiteOption", "yellowOption", "redOption", "greenOption"});
    keepBox(settings, QStringLiteral("lamp/black"), child<QCheckBox>(panel, "blackBox"));
    keepBox(settings, QStringLiteral("lamp/feedback"), child<QCheckBox>(panel, "feedbackBox"));
    keepBox(settings, QStringLiteral("timing/slow"), child<QCheckBox>(panel, "slowBox"));
    keepBox(settings, QStringLiteral("timing/long"), child<QCheckBox>(panel, "longIsFourShortBox"));
    keepField(settings, QStringLiteral("timing/speed"), child<QLineEdit>(panel, "speedField"), convertsToInteger);
    keepField(settings, QStringLiteral("timing/space"), child<QLineEdit>(panel, "spaceField"), convertsToInteger);
    keepItem(settings, QStringLiteral("training/hideText"), child<QAction>(panel, "hideTextAction"));
    keepItem(settings, QStringLiteral("training/feedbackAfter"), child<QAction>(panel, "feedbackAfterAction"));
    // Any text is accepted, within the length bound; whether such a file exists is not checked
    // here.
    keepField(settings, QStringLiteral("transceiver/fileName"), child<QLineEdit>(transceiver, "fileNameField"),
              [](const QString&) { return true; });
    keepField(settings, QStringLiteral("transceiver/probe"), child<QLineEdit>(transceiver, "probeField"), isProbeTime);
    keepFlashSafety(settings, panel.flashSafety());

    QAction* remember = child<QAction>(panel, "rememberSettingsAction");
    // Without the menu item there is nothing to switch remembering with, but the widgets above are
    // already connected.
    if (!remember) return;
    remember->setChecked(settings.remembering());
    remember->setEnabled(settings.canRemember());
    remember->setToolTip(
        QObject::tr("Keep Speed, Space, Slow, Long, the size and colour, Black, Feedback, the Training menu's items, "
                    "the flash limit and the transceiver's file and probe in %1, and restore them at start-up. "
                    "Turning this off deletes that file.")
            .arg(settings.filePath()));
    // A QMenu does not show its actions' tooltips unless this is set.
    if (QMenu* fileMenu = child<QMenu>(panel, "fileMenu")) fileMenu->setToolTipsVisible(true);
    // triggered comes from the user's click, not from setChecked(). So neither the initial
    // setChecked() above nor the one connected below calls setRemembering() again, which toggled
    // would do.
    toolkit::qt::connectGuarded(remember, &QAction::triggered, &settings,
                                [&settings](bool checked) { settings.setRemembering(checked); });
    // Keeps the check mark in step with the settings object, whatever caused the change.
    QObject::connect(&settings, &Settings::rememberingChanged, remember, &QAction::setChecked);
}

}  // namespace ui

// What "Remember settings" keeps, in one table: each row a key, the control it is kept from (found by its object
// name, docs/names.md), the kind of value and the check a stored value must pass. A stored value is restored through
// the control itself, so the control's own handler applies it; the value is then written whenever the control
// changes while settings are remembered. The README and the menu item's tooltip name what is kept; a test holds them
// to the table.
#pragma once

#include <QString>
#include <vector>

namespace ui {

class ControlPanel;
class DrillBuilderWindow;
class TrainingSession;
class TransceiverWindow;

class Settings;
class SightPlayer;

struct KeptSetting {
    enum class Window { ControlPanel, Transceiver, DrillBuilder };
    enum class Kind {
        Field,       // a line edit's text, kept when the check accepts it
        Number,      // a spin box's value, within its range
        Box,         // a check box
        MenuItem,    // a checkable menu item
        Options,     // radio buttons: the one checked, by its object name without "Option"
        FlashLimit,  // the learner's choice of the flash limit, if made
        WpmSetting,  // the speed in words per minute in force, if any
        Keyer,       // the key and the keyer's speed (Training > Keyer)
    };
    enum class Check { AnyText, Integer, ProbeTime, PickedCharacters };

    const char* key;
    Window window;
    Kind kind;
    std::vector<const char*> objectNames;
    Check check = Check::AnyText;
};

// Every kept setting, in the order they are restored: where one control's change moves another (a circle size sets
// the navy backdrop, which Black then turns black; a drill field chooses its option), the mover comes first.
const std::vector<KeptSetting>& keptSettings();

// The names of what is kept, for the README and the menu item's tooltip: "Speed, Space, Slow, ...".
QString keptSettingsInWords();

// Restores every kept setting of the windows and keeps each one written as it changes. A control named in the table
// that the windows do not have is a programming error and ends the program.
void rememberSettings(Settings& settings, ControlPanel& panel, TransceiverWindow& transceiver,
                      DrillBuilderWindow& builder, TrainingSession& session);

// The sight conditions, kept under "sight/conditions" as their description (engine::describeSight) while settings are
// remembered; a description that does not read leaves them off.
void keepSightConditions(Settings& settings, SightPlayer& player);

}  // namespace ui

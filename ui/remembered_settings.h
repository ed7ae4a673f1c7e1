// What "Remember settings" keeps of the windows: Speed, Space, Slow, Long = 4 x short, the lamp's size and colour,
// Black, Feedback, the Training menu's "Hide text while sending" and "Feedback after the character", the
// transceiver's file name and probe, the flash limit with whether its notice has been shown, and the custom drill
// with its Koch lesson.
//
// Each control is found by its object name (docs/names.md). Its stored value is checked and restored through the
// control itself, so the control's own handler applies it; the value is then written whenever the control changes
// while settings are remembered.
#pragma once

class ControlPanel;
class DrillBuilderWindow;
class TransceiverWindow;

namespace ui {

class Settings;

void rememberWindowSettings(Settings& settings, ControlPanel& panel, TransceiverWindow& transceiver);

// The custom drill: its lesson or picked characters, group length, groups or minutes.
void rememberDrillSettings(Settings& settings, DrillBuilderWindow& builder);

}  // namespace ui

// Remembered settings: kept only when asked, restored at start-up, and a damaged or foreign file read as defaults.
#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include "engine/flash_limit.h"
#include "support/small_disk.h"
#include "toolkit/errors.h"
#include "ui/wiring/remembered_settings.h"
#include "windows_fixture.h"

namespace {

using ui_testing::childOf;

using State = std::vector<std::string>;

// Every kept setting of the windows as "name=value", with what it did to the lamp and the engine.
State keptState(ui::Program& windows) {
    ControlPanel& panel = windows.controlPanel;
    // Finds the option by the group box that holds it, so the answer is the object name of the
    // checked button, such as "redOption", and an empty string when none in the box is checked.
    auto checkedOption = [&panel](const char* box) {
        for (auto* option : childOf<QWidget>(panel, box)->findChildren<QRadioButton*>()) {
            if (option->isChecked()) return option->objectName();
        }
        return QString();
    };
    // Looked up as the common button base class, which lets one helper read check boxes whatever
    // their exact type.
    auto box = [&panel](const char* name) { return childOf<QAbstractButton>(panel, name)->isChecked(); };
    auto item = [&panel](const char* name) { return childOf<QAction>(panel, name)->isChecked(); };
    const FlashSafety& safety = windows.session.flashSafety();
    // Each entry carries its own name, so a failed comparison shows which setting differs. Absent
    // values get marks that no set value shares: the flash limit is -1 while nothing is chosen, 0
    // when chosen off and 1 when chosen on, and the words per minute are 0/0 without such a speed.
    // The last entries read the lamp window and the engine instead of the controls, so a value
    // restored to a control without taking effect is noticed. A new kept setting needs an entry
    // here and a step in changeEverything to be covered by the round trip.
    const QStringList state = {
        "speed=" + childOf<QLineEdit>(panel, "speedField")->text(),
        "space=" + childOf<QLineEdit>(panel, "spaceField")->text(),
        QString("slow=%1").arg(box("slowBox")),
        QString("long=%1").arg(box("longIsFourShortBox")),
        "size=" + checkedOption("sizeBox"),
        "colour=" + checkedOption("colorBox"),
        QString("black=%1").arg(box("blackBox")),
        QString("feedback=%1").arg(box("feedbackBox")),
        QString("hideText=%1").arg(item("hideTextAction")),
        QString("feedbackAfter=%1").arg(item("feedbackAfterAction")),
        QString("standardRhythm=%1").arg(item("standardRhythmAction")),
        QString("wpm=%1/%2")
            .arg(windows.session.wpmSetting() ? windows.session.wpmSetting()->characterWpm : 0)
            .arg(windows.session.wpmSetting() ? windows.session.wpmSetting()->effectiveWpm : 0),
        "fileName=" + childOf<QLineEdit>(windows.transceiverWindow, "fileNameField")->text(),
        "probe=" + childOf<QLineEdit>(windows.transceiverWindow, "probeField")->text(),
        QString("flashLimit=%1").arg(safety.choice() ? int(*safety.choice()) : -1),
        QString("lesson=%1").arg(childOf<QSpinBox>(windows.drillBuilderWindow, "lessonField")->value()),
        "picked=" + childOf<QLineEdit>(windows.drillBuilderWindow, "pickedField")->text(),
        QString("pickedChosen=%1").arg(childOf<QRadioButton>(windows.drillBuilderWindow, "pickedOption")->isChecked()),
        QString("groupLength=%1").arg(childOf<QSpinBox>(windows.drillBuilderWindow, "groupLengthField")->value()),
        QString("groups=%1").arg(childOf<QSpinBox>(windows.drillBuilderWindow, "groupsField")->value()),
        QString("minutes=%1").arg(childOf<QSpinBox>(windows.drillBuilderWindow, "minutesField")->value()),
        QString("minutesChosen=%1")
            .arg(childOf<QRadioButton>(windows.drillBuilderWindow, "minutesOption")->isChecked()),
        windows.lampWindow.lamp()->isVisibleTo(&windows.lampWindow)
            ? QString("circle=%1").arg(windows.lampWindow.lamp()->width())
            : QString("circle hidden"),
        "backdrop=" + ui_testing::backgroundOf(windows.lampWindow.clientArea()).name(),
        QString("engine colour=%1 screen %2")
            .arg(toolkit::qt::toQColor(windows.session.engine().lampColor()).name())
            .arg(windows.session.engine().screenMode()),
    };
    // Standard strings are used because googletest prints them as readable text when two states
    // differ.
    State result;
    for (const QString& line : state) result.push_back(line.toStdString());
    return result;
}

// A program built without a settings path has nothing to restore, so its state is the reference
// for "the defaults". The scheduler is declared first because the program refers to it and has to
// be destroyed before it.
State defaultState() {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
    return keptState(windows);
}

// Writes `contents` as blinkora.conf in `folder` and returns its path.
QString writeSettingsFile(const QTemporaryDir& folder, const QByteArray& contents) {
    // The folder exists already, so opening can create the file. WriteOnly truncates, which lets a
    // test call this again for the same folder to replace the contents. EXPECT is used because
    // ASSERT returns without a value and cannot stand in a function returning a path. The file is
    // closed, and so flushed, when `out` goes out of scope.
    const QString path = folder.filePath("blinkora.conf");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(contents);
    return path;
}

// A missing or unreadable file gives the same empty result as an empty one, so tests that care
// about the difference ask QFile::exists as well.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSettings' lock file as a writer that is gone left it, an hour ago.
void writeStaleLock(const QString& path) {
    // QLockFile takes over a lock by its age or by its process being gone, so both are arranged:
    // an old modification time and a process number beyond what Linux hands out. The flush has to
    // come before the time is set, or the buffered write at closing would make the file new again.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("999999999\nblinkora\n\n");  // its process, its program, its host
    stale.flush();
    stale.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// Gives each test a temporary home of its own and a settings path two folders deep in it. A test
// plays a restart by letting one program go out of scope and building the next with the same path.
class RememberedSettings : public ::testing::Test {
protected:
    QTemporaryDir home;
    // Initialised from `home`, so it has to stay declared after it. Neither "config" nor
    // "blinkora" exists at first: the program has to make the folders itself, and tests can check
    // that it did not.
    const QString path = home.filePath("config/blinkora/blinkora.conf");
    toolkit::VirtualScheduler scheduler;

    // Sends a real mouse press and release, so the button's handlers run as they do for a user. A
    // check box is flipped by it, not set, and a disabled button ignores it.
    static void click(QWidget& window, const char* name) {
        QTest::mouseClick(childOf<QAbstractButton>(window, name), Qt::LeftButton);
    }
    // Flips an action that can be checked, so a second call undoes the first.
    static void trigger(QWidget& window, const char* name) { childOf<QAction>(window, name)->trigger(); }

    // Changes every kept setting away from its default.
    static void changeEverything(ui::Program& windows) {
        // Expects windows at their defaults, because the clicks on check boxes and the triggered
        // actions flip what they find: run twice on the same windows, it would put those back.
        // Slow is on by default, so its click turns it off, which the round trip relies on when it
        // expects the timing without Slow.
        ControlPanel& panel = windows.controlPanel;
        childOf<QLineEdit>(panel, "speedField")->setText("3");
        childOf<QLineEdit>(panel, "spaceField")->setText("$C");
        click(panel, "slowBox");
        click(panel, "longIsFourShortBox");
        click(panel, "medium1Option");
        click(panel, "redOption");
        click(panel, "blackBox");
        click(panel, "feedbackBox");
        trigger(panel, "hideTextAction");
        trigger(panel, "feedbackAfterAction");
        // The space, comma and equals sign all mean something in an INI file: an unescaped comma,
        // for one, makes QSettings read a list. The name comes back whole only if it was quoted on
        // writing.
        childOf<QLineEdit>(windows.transceiverWindow, "fileNameField")->setText("/tmp/a file, with commas=and.bk");
        childOf<QLineEdit>(windows.transceiverWindow, "probeField")->setText("12");
        trigger(panel, "flashLimitAction");  // chosen on
        DrillBuilderWindow& builder = windows.drillBuilderWindow;
        // The order matters from here: the groups are set before the minutes, so that minutes end
        // up as the chosen length, and the lesson before the picked characters, so that these end
        // up as the chosen source.
        childOf<QSpinBox>(builder, "groupsField")->setValue(30);
        childOf<QSpinBox>(builder, "minutesField")->setValue(7);  // chooses minutes
        childOf<QSpinBox>(builder, "groupLengthField")->setValue(3);
        childOf<QSpinBox>(builder, "lessonField")->setValue(12);
        // Typed key by key because QLineEdit emits textEdited for typing only, while setText emits
        // just textChanged.
        QTest::keyClicks(childOf<QLineEdit>(builder, "pickedField"), "xyz");  // chooses picked characters
    }
};

TEST_F(RememberedSettings, RoundTripRestoresEveryKeptValueAndTheirEffects) {
    State changed;
    {
        // The scope ends this program before the next one opens the same path, so what the second
        // run shows can only have come through the file.
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_FALSE(childOf<QAction>(windows.controlPanel, "rememberSettingsAction")->isChecked());
        trigger(windows.controlPanel, "rememberSettingsAction");
        EXPECT_TRUE(windows.settings.remembering());
        changeEverything(windows);
        changed = keptState(windows);
    }
    ASSERT_TRUE(QFile::exists(path));
    // Without this the test could pass on settings that were never changed, since the defaults
    // would match after a restart anyway.
    EXPECT_NE(changed, defaultState());
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_EQ(keptState(windows), changed);
        EXPECT_TRUE(childOf<QAction>(windows.controlPanel, "rememberSettingsAction")->isChecked());
        // restored through the controls, so their handlers ran: the timing Start sets and the speed shown
        windows.controlPanel.memo()->setPlainText("e");
        click(windows.controlPanel, "startButton");
        EXPECT_EQ(windows.session.engine().unitTime(), 30);  // Speed 3 without Slow
        // Twelve units of 30 make 360; the Space field held $C, which is twelve in hexadecimal.
        EXPECT_EQ(windows.session.engine().characterInterval(), 360u);
        EXPECT_TRUE(windows.controlPanel.longIsFourShort());

        // later changes are kept too, without turning remembering on again
        click(windows.controlPanel, "screenOption");
        changed = keptState(windows);
    }
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_EQ(keptState(windows), changed);
        EXPECT_TRUE(windows.session.engine().screenMode());
    }
}

// A speed in words per minute and the standard rhythm hold after a restart; typing into Speed ends the speed for good.
TEST_F(RememberedSettings, TheSpeedInWordsPerMinuteAndTheRhythmHoldAfterARestart) {
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        trigger(windows.controlPanel, "rememberSettingsAction");
        // Set on the session and not through a control, so the settings have to notice changes
        // made there too.
        windows.session.setWpmSetting(engine::WpmSetting{18, 10});
        trigger(windows.controlPanel, "standardRhythmAction");
    }
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_EQ(windows.session.wpmSetting(), (engine::WpmSetting{18, 10}));
        EXPECT_TRUE(windows.session.standardRhythm());
        // While a speed in words per minute is held, the Speed field is expected to carry a tool
        // tip.
        EXPECT_FALSE(childOf<QLineEdit>(windows.controlPanel, "speedField")->toolTip().isEmpty());
        windows.controlPanel.memo()->setPlainText("e");
        click(windows.controlPanel, "startButton");
        EXPECT_EQ(windows.session.engine().timing().dot, 67u);  // 1200 / 18, to the millisecond
        click(windows.controlPanel, "stopButton");
        auto* speed = childOf<QLineEdit>(windows.controlPanel, "speedField");
        speed->selectAll();
        QTest::keyClicks(speed, "4");
        EXPECT_EQ(windows.session.wpmSetting(), std::nullopt);
    }
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        // The removal has to reach the file too: if only set values were written, the old 18/10
        // would be back at this start.
        EXPECT_EQ(windows.session.wpmSetting(), std::nullopt);
    }
}

// Training > Keyer: the mode and the keyer's speed chosen in the dialog hold after a restart; the speed left at the
// timing in force follows the fields; a stored value that names no mode, or a speed out of range, restores nothing.
TEST_F(RememberedSettings, TheKeyerChosenInItsDialogHoldsAfterARestart) {
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        trigger(windows.controlPanel, "rememberSettingsAction");
        EXPECT_EQ(windows.session.keyer(), keying::KeyerChoice{});
        trigger(windows.controlPanel, "keyerAction");
        ui::KeyerDialog& dialog = windows.keyerDialog;
        ASSERT_TRUE(dialog.isVisible());
        auto* speed = childOf<QSpinBox>(dialog, "keyerWpmField");
        // QSpinBox shows its special text only while it stands at its minimum, so this also shows
        // that the field starts there. Further down, setting the field to 0 returns to that state.
        EXPECT_EQ(speed->text(), speed->specialValueText()) << "the timing in force by default";
        EXPECT_TRUE(childOf<QRadioButton>(dialog, "straightKeyOption")->isChecked());
        click(dialog, "iambicBOption");
        speed->setValue(18);
        // The mode and speed are taken over when Return closes the dialog, and the session is
        // looked at after that.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(windows.session.keyer(), (keying::KeyerChoice{keying::KeyerMode::IambicB, 18.0}));
    }
    // The stored form is the mode, then a slash and the speed. With no speed of its own the slash
    // is left out too, which the line end in the later check for "keyer=iambic-a" proves.
    EXPECT_TRUE(contentsOf(path).contains("keyer=iambic-b/18")) << contentsOf(path).toStdString();
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_EQ(windows.session.keyer(), (keying::KeyerChoice{keying::KeyerMode::IambicB, 18.0}));
        EXPECT_EQ(windows.session.keyerDotMs(), 67);  // 1200 / 18, to the millisecond
        trigger(windows.controlPanel, "keyerAction");
        EXPECT_EQ(childOf<QSpinBox>(windows.keyerDialog, "keyerWpmField")->value(), 18);
        EXPECT_TRUE(childOf<QRadioButton>(windows.keyerDialog, "iambicBOption")->isChecked());
        click(windows.keyerDialog, "iambicAOption");
        childOf<QSpinBox>(windows.keyerDialog, "keyerWpmField")->setValue(0);  // down to the timing in force
        QTest::keyClick(&windows.keyerDialog, Qt::Key_Return);
        // Changed after the dialog is closed: a keyer without its own speed must follow the new
        // timing, not keep the dot length it had when the dialog was accepted.
        childOf<QLineEdit>(windows.controlPanel, "speedField")->setText("25");
        const auto timing = windows.session.timing();
        ASSERT_TRUE(timing);
        EXPECT_EQ(windows.session.keyerDotMs(), timing->timing.dot);
    }
    EXPECT_TRUE(contentsOf(path).contains("keyer=iambic-a\n")) << contentsOf(path).toStdString();
    // One case for each way to be wrong: an unknown mode, a speed out of range, a speed that is no
    // number, and a part too many. In the last three the mode alone would be valid, but the value
    // is taken whole or not at all, so the default is expected for them as well.
    for (const char* stored : {"paddle/18", "iambic-a/99", "iambic-a/fast", "iambic-b/18/10"}) {
        SCOPED_TRACE(stored);
        QString contents = QString::fromUtf8(contentsOf(path));
        // Only the keyer's line is exchanged, up to its line end, so the remember mark stays and
        // the file still counts as ours. Reading the file afresh in each round also copes with
        // whatever the round before left on that line.
        contents.replace(QRegularExpression(QStringLiteral("keyer=[^\n]*")), QStringLiteral("keyer=") + stored);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents.toUtf8());
        // Closed by hand because the program built next reads the file while `file` is still in
        // scope; unflushed text would be missed.
        file.close();
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_EQ(windows.session.keyer(), keying::KeyerChoice{});
    }
}

TEST_F(RememberedSettings, SettingsWrittenBeforeRememberingWasTurnedOnAreKeptWhenItIs) {
    State changed;
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        changeEverything(windows);
        // Changes made while remembering is off leave no file, so turning it on has to write the
        // whole present state, not just what changes afterwards.
        EXPECT_FALSE(QFile::exists(path));
        trigger(windows.controlPanel, "rememberSettingsAction");
        changed = keptState(windows);
    }
    ui::Program windows(scheduler, toolkit::inlineWorker(), path);
    EXPECT_EQ(keptState(windows), changed);
}

TEST_F(RememberedSettings, OffByDefaultNothingIsWritten) {
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_FALSE(windows.settings.remembering());
        click(windows.controlPanel, "screenOption");
        windows.lampWindow.setFullScreen(true);
        windows.controlPanel.memo()->setPlainText("eeee");
        childOf<QLineEdit>(windows.controlPanel, "speedField")->setText("1");
        // With Screen mode, full screen and Speed 1, starting brings up the safety notice. Closing
        // it makes a choice that would be kept if remembering were on, so this path has to stay
        // silent as well.
        click(windows.controlPanel, "startButton");  // the safety notice is shown, and closing it chooses
        EXPECT_FALSE(ui_testing::openBoxTexts().isEmpty());
        ui_testing::closeBoxes();
        changeEverything(windows);
    }
    // Looked at after the program has ended, so that a write made on closing would be caught too.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QDir(home.filePath("config")).exists());
    // Hidden entries are listed as well, so a stray lock or temporary file anywhere directly in
    // the home would fail the test. Not even an empty settings folder may be left.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(RememberedSettings, TurningRememberingOffDeletesTheFile) {
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        trigger(windows.controlPanel, "rememberSettingsAction");
        changeEverything(windows);
        ASSERT_TRUE(QFile::exists(path));
        // The same action again, now turning remembering off. The file is expected to be gone at
        // once, not only when the program ends.
        trigger(windows.controlPanel, "rememberSettingsAction");
        EXPECT_FALSE(windows.settings.remembering());
        EXPECT_FALSE(QFile::exists(path));
        click(windows.controlPanel, "whiteOption");  // changes after that are not written either
    }
    EXPECT_FALSE(QFile::exists(path));
    // The folder made for the file goes with it, and the click on White above must not have
    // brought either back.
    EXPECT_FALSE(QDir(home.filePath("config/blinkora")).exists());
    ui::Program windows(scheduler, toolkit::inlineWorker(), path);
    EXPECT_EQ(keptState(windows), defaultState());
}

TEST_F(RememberedSettings, DamagedOrForeignFileGivesTheDefaultsAndIsLeftAlone) {
    QByteArray garbage;
    // A fixed formula gives the same bytes in every run. It starts 13, 252, 235, and because 7919
    // is odd each of the 256 byte values turns up once in every 256 steps, so 16 times in all,
    // with zero bytes and line ends among them.
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    struct Case {
        const char* name;
        QByteArray contents;
        bool remembering;  // the file says settings are remembered and reads as a settings file
    };
    // What decides whether a file is ours is a remember mark that reads as a flag: "remember=yes"
    // does not, so the speed=3 beside it is ignored. In a file that is ours each bad value falls
    // back to its own default without spoiling the file, so remembering stays on. The bad values
    // cover wrong words, numbers out of range, lists (QSettings splits "true, false" at the
    // comma), empty values and typed values such as @Rect.
    const std::vector<Case> cases = {
        {"garbage bytes", garbage, false},
        // the mark makes the file ours, but nothing else in it reads as a setting
        {"garbage around a remember mark", garbage + "\n[General]\nremember=true\n" + garbage, true},
        {"another program's settings", "[General]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nlanguage=nb\n", false},
        {"a 48-byte INI of another program's", "[Window]\nwidth=640\nheight=480\n[User]\nname=ada99\n", false},
        {"ours without the remember mark", "[timing]\nspeed=3\n[lamp]\nsize=micro\n", false},
        {"remember not a flag", "[General]\nremember=yes\n[timing]\nspeed=3\n", false},
        {"wrong types and values out of range",
         "[General]\nremember=true\n"
         "[timing]\nspeed=12\nspace=six\nslow=maybe\nlong=1\n"
         "[lamp]\nsize=huge\ncolour=purple\nblack=@Rect(1 2 3 4)\nfeedback=true, false\n"
         "[training]\nhideText=\nfeedbackAfter=@ByteArray(true)\n"
         "[transceiver]\nfileName=@ByteArray(/tmp/x)\nprobe=0\n"
         "[safety]\nflashLimit=2\nnoticeShown=@Invalid()\n",
         true},
        {"a file name with a control character and a probe too long",
         "[General]\nremember=true\n[transceiver]\nfileName=a\\tb\nprobe=3601\n[timing]\nspeed=x\nspace=\n", true},
    };
    const State defaults = defaultState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the search for set-aside files below finds only those of
        // this case.
        QTemporaryDir folder;
        const QString file = writeSettingsFile(folder, c.contents);
        {
            ui::Program windows(scheduler, toolkit::inlineWorker(), file);
            EXPECT_EQ(keptState(windows), defaults);
            EXPECT_EQ(windows.settings.remembering(), c.remembering);
            EXPECT_EQ(childOf<QAction>(windows.controlPanel, "rememberSettingsAction")->isChecked(), c.remembering);
            if (!c.remembering) click(windows.controlPanel, "largeOption");  // not written to a file not ours
        }
        // A file that is not ours must be the same byte for byte after a run with a changed
        // setting in it. Just reading it must not tidy it up either.
        if (!c.remembering) {
            EXPECT_EQ(contentsOf(file), c.contents);
        }
        // turning remembering on starts a file of ours; one not ours is set aside beside it, never deleted
        {
            ui::Program windows(scheduler, toolkit::inlineWorker(), file);
            if (!windows.settings.remembering()) trigger(windows.controlPanel, "rememberSettingsAction");
            click(windows.controlPanel, "greenOption");
        }
        // The end of the set-aside name varies, so it is matched by a wildcard and the name found
        // is used in the expected message.
        const QStringList aside = QDir(folder.path()).entryList({"blinkora.conf.not-ours-*"});
        // The texts are fetched before the boxes are closed, since closing them would leave
        // nothing to read, and a box left open would be counted in the next case.
        const QStringList told = ui_testing::openBoxTexts();
        ui_testing::closeBoxes();
        if (c.remembering) {
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
        } else {
            // The size is asserted before the first entry is used. A failure here ends the whole
            // test, not just this case.
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(contentsOf(folder.filePath(aside[0])), c.contents);
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told[0], "The settings file \"" + file + "\" is not one this program wrote: it is set aside as \"" +
                                   folder.filePath(aside[0]) + "\", and your settings are kept in a new file.");
        }
        // A third start shows that the file begun in the second is a full settings file: it
        // carries the mark and the colour chosen then.
        ui::Program windows(scheduler, toolkit::inlineWorker(), file);
        EXPECT_TRUE(windows.settings.remembering());
        EXPECT_TRUE(childOf<QRadioButton>(windows.controlPanel, "greenOption")->isChecked());
    }
}

// A settings file bigger than ours could ever be is not read (nor rewritten at every change): it is set aside with one
// box and the defaults hold; one at the limit is read as before.
TEST_F(RememberedSettings, AHugeFileIsSetAsideAndTheDefaultsHold) {
    const QByteArray ours = "[General]\nremember=true\n[timing]\nspeed=3\n";
    const auto padded = [&](qsizetype size) {
        // The 17 is the text around the filling: 10 for "[padding]" with its line end, 6 for
        // "value=" and 1 for the last line end. `ours` has 41 bytes, so a file of 5,000,000 gets
        // 4,999,942 times x. Sizes under 58 cannot be met.
        return ours + "[padding]\nvalue=" + QByteArray(size - ours.size() - 17, 'x') + "\n";
    };
    {
        QTemporaryDir folder;
        const QString file = writeSettingsFile(folder, padded(ui::Settings::kMaxFileBytes));
        // Checks the sum in `padded` first: if the 17 no longer matched the text, the case would
        // otherwise test some size beside the limit without anyone noticing.
        ASSERT_EQ(QFileInfo(file).size(), ui::Settings::kMaxFileBytes);
        ui::Program windows(scheduler, toolkit::inlineWorker(), file);
        EXPECT_TRUE(windows.settings.remembering()) << "the limit itself is read";
        EXPECT_EQ(childOf<QLineEdit>(windows.controlPanel, "speedField")->text(), "3");
        EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty());
    }
    QTemporaryDir folder;
    const QByteArray huge = padded(5'000'000);
    const QString file = writeSettingsFile(folder, huge);
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), file);
        // The box is there as soon as the program is built, before any setting is touched. Its "5
        // MB" is the 5,000,000 bytes written above.
        EXPECT_EQ(ui_testing::openBoxTexts(),
                  QStringList{"The settings file \"" + file + "\" is 5 MB, too big to be ours: it is set aside as \"" +
                              file + ".too-big\", and the settings start from their defaults."});
        ui_testing::closeBoxes();
        // The huge file does hold a remember mark, but as it is not read the mark does not count,
        // and remembering starts off. The click on Large below must then write nothing, which the
        // missing file shows after the run.
        EXPECT_FALSE(windows.settings.remembering());
        EXPECT_EQ(keptState(windows), defaultState());
        click(windows.controlPanel, "largeOption");
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(contentsOf(file + ".too-big"), huge) << "kept whole, never rewritten";
    // The first start moved the file away, so this one finds none and has nothing to report.
    ui::Program windows(scheduler, toolkit::inlineWorker(), file);
    EXPECT_TRUE(ui_testing::openBoxTexts().isEmpty()) << "once";
    trigger(windows.controlPanel, "rememberSettingsAction");
    EXPECT_TRUE(windows.settings.remembering());
    // The new file is made from the present settings alone; its small size shows that none of the
    // padding was carried over.
    EXPECT_LT(QFileInfo(file).size(), 2048);
}

// A writer killed between writing its temporary file and renaming it over the settings file leaves the temporary
// file (QSaveFile's "blinkora.conf.XXXXXX"), and perhaps its lock: both are removed at start-up, unless another
// program's write holds the lock. Nothing else in the folder is touched.
TEST_F(RememberedSettings, StaleTemporaryFilesAreRemovedAtStartUp) {
    QTemporaryDir folder;
    const QString file = writeSettingsFile(folder, "[General]\nremember=true\n[timing]\nspeed=3\n");
    // Only the names differ, as the contents are alike and would pass for settings. The two with
    // six characters after the dot fit QSaveFile's pattern and are to go; "AbCdE" with five and
    // "bak" with three do not fit and have to stay.
    for (const char* name :
         {"blinkora.conf.AbCdEf", "blinkora.conf.x1Y2z3", "blinkora.conf.bak", "blinkora.conf.AbCdE", "notes.txt"}) {
        QFile out(folder.filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[General]\nremember=true\n");
    }
    // Hidden files are included and the order is fixed by name, so the lists can be compared whole
    // and an unexpected file fails the test too.
    const auto present = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    {
        QLockFile writing(file + ".lock");  // another program is writing
        // A waiting time of 0 fails at once instead of hanging the test if the lock cannot be had.
        ASSERT_TRUE(writing.tryLock(0));
        // The store alone is enough here, since the clearing up is done when it is built. It must
        // still read the file while the lock is held, but leave both temporary files, as one of
        // them could be the other writer's.
        ui::Settings settings(file);
        EXPECT_TRUE(settings.remembering());
        EXPECT_EQ(present(),
                  (QStringList{"blinkora.conf", "blinkora.conf.AbCdE", "blinkora.conf.AbCdEf", "blinkora.conf.bak",
                               "blinkora.conf.lock", "blinkora.conf.x1Y2z3", "notes.txt"}));
    }
    // The lock above was released and its file removed at the end of the scope, so this writes a
    // new one that nobody holds. The start after it should clear the two temporary files and the
    // lock itself.
    writeStaleLock(file + ".lock");
    ui::Program windows(scheduler, toolkit::inlineWorker(), file);
    EXPECT_TRUE(windows.settings.remembering());
    EXPECT_EQ(childOf<QLineEdit>(windows.controlPanel, "speedField")->text(), "3");
    EXPECT_EQ(present(), (QStringList{"blinkora.conf", "blinkora.conf.AbCdE", "blinkora.conf.bak", "notes.txt"}));
}

// Clearing Remember settings removes everything of ours in the folder (the file, a set-aside one, temporary files
// and their lock), so the folder goes too; another file keeps it.
TEST_F(RememberedSettings, ClearingRememberingRemovesOurFilesAndTheFolder) {
    const QString folder = QFileInfo(path).absolutePath();
    // Ours alone comes first: it ends with the folder gone, so the second round starts from
    // nothing again.
    for (const bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "with another file" : "ours alone");
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        trigger(windows.controlPanel, "rememberSettingsAction");
        ASSERT_TRUE(QFile::exists(path));
        // Put there while the program runs, after its clearing up at start-up, so it has to be
        // turning remembering off that removes them. They are empty: the name alone marks them as
        // ours.
        for (const char* name : {"blinkora.conf.AbCdEf", "blinkora.conf.too-big"}) {
            QFile out(folder + "/" + QLatin1String(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        }
        writeStaleLock(path + ".lock");
        if (foreign) {
            QFile out(folder + "/notes.txt");
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        }
        trigger(windows.controlPanel, "rememberSettingsAction");
        EXPECT_FALSE(windows.settings.remembering());
        // The folder may go only when nothing else is in it, so its existence has to equal
        // `foreign`.
        EXPECT_EQ(QDir(folder).exists(), foreign);
        if (foreign) {
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
            QFile::remove(folder + "/notes.txt");
        }
    }
}

TEST_F(RememberedSettings, TheFlashLimitChosenByClosingTheNoticeHoldsAfterARestart) {
    // Screen mode at the fastest timing; true when the safety notice came, which is then closed with Return
    auto startFast = [](ui::Program& windows) {
        click(windows.controlPanel, "screenOption");
        childOf<QLineEdit>(windows.controlPanel, "speedField")->setText("1");
        windows.controlPanel.memo()->setPlainText("eeee");
        click(windows.controlPanel, "startButton");
        QMessageBox* notice = ui_testing::openBox();
        if (notice) QTest::keyClick(notice, Qt::Key_Return);
        return notice != nullptr;
    };
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        trigger(windows.controlPanel, "rememberSettingsAction");
        windows.lampWindow.setFullScreen(true);
        EXPECT_TRUE(startFast(windows));
    }
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), path);
        EXPECT_FALSE(startFast(windows));  // in the window this time: chosen, so no notice, and limited
        // The restored choice has to show in the menu and also reach the engine, which the next
        // line checks by the spacing it keeps between flashes.
        EXPECT_TRUE(childOf<QAction>(windows.controlPanel, "flashLimitAction")->isChecked());
        EXPECT_EQ(windows.session.engine().minimumFlashSpacing(), engine::kLimitedFlashSpacing);
    }
    // a file kept while closing the notice chose nothing says it was shown, without a choice: it comes again
    QTemporaryDir folder;
    // Having seen the notice is not the same as having chosen: with noticeShown but no flashLimit
    // the choice is still open. Once the notice is closed in this run, the file is expected to
    // hold flashLimit=true.
    const QString old = writeSettingsFile(folder, "[General]\nremember=true\n[safety]\nnoticeShown=true\n");
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), old);
        EXPECT_TRUE(startFast(windows));
        EXPECT_EQ(windows.session.engine().minimumFlashSpacing(), engine::kLimitedFlashSpacing);
    }
    EXPECT_TRUE(contentsOf(old).contains("flashLimit=true"));
    // without remembered settings, every run until chosen
    ui::Program windows(scheduler);
    EXPECT_TRUE(startFast(windows));
}

TEST_F(RememberedSettings, AFileOfTheFirstFormatIsBroughtUpToDateAndKeepsItsValues) {
    const QString file = writeSettingsFile(home,
                                           "[General]\nremember=true\n[timing]\nspeed=3\n"
                                           "[safety]\nnoticeShown=true\n");
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), file);
        EXPECT_EQ(childOf<QLineEdit>(windows.controlPanel, "speedField")->text(), "3");
        // Reading an old file must not rewrite it. It is brought up to date together with the
        // first real change, here the click on White.
        EXPECT_TRUE(contentsOf(file).contains("noticeShown")) << "nothing written before the first change";
        click(windows.controlPanel, "whiteOption");
    }
    const QByteArray migrated = contentsOf(file);
    // The write adds the version, drops the retired key and carries over speed=3, which was not
    // touched in that run.
    EXPECT_TRUE(migrated.contains("version=1")) << migrated.toStdString();
    EXPECT_FALSE(migrated.contains("noticeShown")) << migrated.toStdString();
    EXPECT_TRUE(migrated.contains("speed=3")) << migrated.toStdString();
    // a file from a later version is read as it stands
    const QString later =
        writeSettingsFile(home, "[General]\nremember=true\nversion=7\n[timing]\nspeed=4\n[new]\nx=1\n");
    {
        ui::Program windows(scheduler, toolkit::inlineWorker(), later);
        EXPECT_EQ(childOf<QLineEdit>(windows.controlPanel, "speedField")->text(), "4");
    }
    // A version above ours is not lowered, and a group this program does not know stays in the
    // file, so going back to the later program loses nothing.
    EXPECT_TRUE(contentsOf(later).contains("version=7"));
    EXPECT_TRUE(contentsOf(later).contains("x=1"));
}

// The README and the table of names say what is kept; both are held to the table the program keeps them by.
TEST(KeptSettings, TheReadmeAndTheNamesTableAgreeWithWhatIsKept) {
    // A file that cannot be opened is reported by its name and gives an empty text, so the checks
    // on it fail as well instead of passing by accident.
    auto read = [](const char* relative) {
        QFile file(QStringLiteral(BLINKORA_SOURCE_DIR "/") + relative);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
        return QString::fromUtf8(file.readAll());
    };
    // Runs of white space become single spaces, so the sentence is found even where the README
    // wraps it over several lines.
    const QString readme = read("README.md").simplified();
    EXPECT_TRUE(readme.contains("keeps " + ui::keptSettingsInWords() + " in `~/.config/blinkora/blinkora.conf`"))
        << ui::keptSettingsInWords().toStdString();

    const QString names = read("docs/names.md");
    QStringList tableKeys;
    // This direction finds a kept setting that the names table lacks; the loop after it finds a
    // name in the table that is not kept. Adding or removing a setting therefore means changing
    // the document too.
    for (const ui::KeptSetting& row : ui::keptSettings()) tableKeys << QString::fromLatin1(row.key);
    for (const QString& key : tableKeys) EXPECT_TRUE(names.contains("`" + key + "`")) << key.toStdString();
    // every key docs/names.md gives is one the program keeps (or reads no longer, as it says)
    static const QRegularExpression keyInBackticks(QStringLiteral("`([a-z]+/[A-Za-z]+)`"));
    for (const auto& match : keyInBackticks.globalMatch(names)) {
        const QString key = match.captured(1);
        // No longer in the kept table, but still documented because old files may hold it.
        if (key == "safety/noticeShown") continue;
        EXPECT_TRUE(tableKeys.contains(key)) << key.toStdString();
    }
}

// The store's reads, as later parts of the program use them for their own keys.
TEST(SettingsStore, EachValueReadsOnlyAsItsKindAndRange) {
    // Gives one raw value and what each of the four reads should make of it; nullopt means that
    // the value does not count as that kind.
    struct Case {
        const char* name;
        const char* raw;  // as it stands in the file
        std::optional<bool> flag;
        std::optional<int> number;      // 1 to 10
        std::optional<QString> text;    // at most 8 characters
        std::optional<QString> choice;  // "lesson" or "picked"
    };
    // Reading is strict: "Picked" is not the option "picked", and "lesson 12" has 9 characters
    // where 8 are allowed. The same raw value can count as several kinds, as "7" is both a number
    // and a text. An empty value is a text, unlike a missing key, which is nothing at all. A typed
    // integer counts as a number but not as a text, and a list or bytes as none of the four.
    const std::vector<Case> cases = {
        {"true", "true", true, std::nullopt, "true", std::nullopt},
        {"false", "false", false, std::nullopt, "false", std::nullopt},
        {"in range", "7", std::nullopt, 7, "7", std::nullopt},
        {"lowest", "1", std::nullopt, 1, "1", std::nullopt},
        {"above the range", "11", std::nullopt, std::nullopt, "11", std::nullopt},
        {"below the range", "0", std::nullopt, std::nullopt, "0", std::nullopt},
        {"not a number", "7x", std::nullopt, std::nullopt, "7x", std::nullopt},
        {"an option", "picked", std::nullopt, std::nullopt, "picked", "picked"},
        {"an option in capitals", "Picked", std::nullopt, std::nullopt, "Picked", std::nullopt},
        {"too long", "lesson 12", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"a control character", "a\\tb", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"a list", "1, 2", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"bytes", "@ByteArray(7)", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"a typed integer", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", std::nullopt, 5, std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file =
            writeSettingsFile(folder, QByteArray("[General]\nremember=true\n[drill]\nvalue=") + c.raw + "\n");
        ui::Settings settings(file);
        // Settled first, so that a nullopt below speaks of the value itself and not of a file that
        // was refused.
        ASSERT_TRUE(settings.remembering());
        const QString key = "drill/value";
        EXPECT_EQ(settings.flag(key), c.flag);
        EXPECT_EQ(settings.number(key, 1, 10), c.number);
        EXPECT_EQ(settings.text(key, 8), c.text);
        EXPECT_EQ(settings.choice(key, {"lesson", "picked"}), c.choice);
        EXPECT_EQ(settings.flag("drill/missing"), std::nullopt);
    }

    // written values read back the same within the run, and in the next
    QTemporaryDir folder;
    const QString file = folder.filePath("blinkora.conf");
    {
        ui::Settings settings(file);
        EXPECT_FALSE(settings.remembering());
        // Set once before remembering is on, to show that it leaves no file, and set again
        // afterwards to be kept.
        settings.setNumber("drill/groups", 5);  // not remembering: not written
        EXPECT_FALSE(QFile::exists(file));
        settings.setRemembering(true);
        settings.setNumber("drill/groups", 5);
        settings.setFlag("drill/weak", true);
        settings.setText("drill/set", "picked");
        EXPECT_EQ(settings.number("drill/groups", 1, 10), 5);
    }
    ui::Settings settings(file);
    EXPECT_EQ(settings.number("drill/groups", 1, 10), 5);
    // The stored 5 is unchanged; the range belongs to the read, so another caller with 6 to 10
    // gets nothing from the same key.
    EXPECT_EQ(settings.number("drill/groups", 6, 10), std::nullopt);
    EXPECT_EQ(settings.flag("drill/weak"), true);
    // A choice is written as plain text and checked against the options only when read.
    EXPECT_EQ(settings.choice("drill/set", {"lesson", "picked"}), "picked");
}

TEST_F(RememberedSettings, AFileThatCannotBeWrittenIsReportedAndRememberingStaysOff) {
    // A plain file named "config" makes it impossible to create the folder below it, which the
    // system reports as "Not a directory". This works for root too, unlike taking away
    // permissions.
    QFile blocker(home.filePath("config"));  // a file where the settings folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui::Program windows(scheduler, toolkit::inlineWorker(), path);
    trigger(windows.controlPanel, "rememberSettingsAction");
    // In the windows the failure ends up as a box. The store itself throws toolkit::Error, as the
    // last test shows.
    EXPECT_EQ(ui_testing::openBoxTexts().join('|').toStdString(),
              ("Cannot write the settings file \"" + path + "\": Not a directory.").toStdString());
    EXPECT_FALSE(windows.settings.remembering());
    // Triggering had already checked the action, so it has to be unchecked again to agree with
    // what really holds.
    EXPECT_FALSE(childOf<QAction>(windows.controlPanel, "rememberSettingsAction")->isChecked());
    ui_testing::closeBoxes();
}

TEST_F(RememberedSettings, WithoutASettingsFileRememberingCannotBeTurnedOn) {
    ui::Program windows(scheduler);
    QAction* remember = childOf<QAction>(windows.controlPanel, "rememberSettingsAction");
    EXPECT_FALSE(remember->isEnabled());
    // Called directly, past the disabled action: the store has to refuse by itself when it has no
    // file, without throwing.
    windows.settings.setRemembering(true);
    EXPECT_FALSE(windows.settings.remembering());
    EXPECT_FALSE(remember->isChecked());
}

// A change that cannot be written (the disk is full) leaves the file as it was and is told once, naming the file and
// the cause; once the disk has room the next change writes every value held since.
TEST(SettingsOnAFullDisk, AChangeNotWrittenLeavesTheFileAndIsToldOnceWithItsCause) {
    QTemporaryDir home;
    // Stands on the temporary folder and is declared after it, so it is destroyed first, while the
    // folder still exists.
    testing_support::SmallDisk disk(home.path().toStdString());
    // Mounting a file system may not be allowed where the tests run; the test is then skipped and
    // not failed.
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs of our own here";
    std::vector<std::string> told;
    // The former handler is kept and put back at the end, because this one refers to the local
    // `told`, which does not outlive the test.
    const toolkit::ErrorHandler before =
        toolkit::setErrorHandler([&told](const std::string& text) { told.push_back(text); });
    const QString file = home.filePath("blinkora/blinkora.conf");
    ui::Settings settings(file);
    settings.setRemembering(true);
    settings.setNumber("drill/groups", 5);
    // Events are handled after each change and before the file is looked at, so a write left to
    // the event loop has been tried by then.
    QCoreApplication::processEvents();
    const QByteArray written = contentsOf(file);
    ASSERT_TRUE(written.contains("groups=5"));

    const std::filesystem::path fill = disk.fill();
    // Long enough that the new contents need far more room than the old file takes up.
    settings.setText("drill/set", QString(3000, u'x'));
    QCoreApplication::processEvents();
    // A second change that fails in the same way: it must not bring a second message, and its
    // value 6 has to be held for later.
    settings.setNumber("drill/groups", 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(contentsOf(file), written) << "the file as it was";
    ASSERT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(told[0], "Your settings could not be written to \"" + file.toStdString() +
                           "\": No space left on device. The file keeps what it held before, and the next change "
                           "tries again.");

    // Gives the room back. Only the minutes change after this, yet groups=6 is expected too, so
    // the write holds all present values and not just the latest one.
    std::filesystem::remove(fill);
    settings.setNumber("drill/minutes", 7);
    QCoreApplication::processEvents();
    EXPECT_TRUE(contentsOf(file).contains("groups=6"));
    EXPECT_TRUE(contentsOf(file).contains("minutes=7"));
    // Success brings no message: the count stays at the one told while the disk was full.
    EXPECT_EQ(told.size(), 1u) << told.back();
    toolkit::setErrorHandler(before);
}

// Remembering turned on where the file cannot be made says why, whatever stands in the way.
TEST(SettingsNotWritable, TurningRememberingOnNamesTheRealCause) {
    struct Case {
        const char* name;
        const char* cause;
    };
    for (const Case& c : {Case{"a read-only folder", "Permission denied"},
                          Case{"a read-only file system", "Read-only file system"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        // Declared after `home` and made only for the second case, so that in each round it is
        // gone before the folder under it is removed.
        std::optional<testing_support::SmallDisk> disk;
        // Compared as a string_view because == on two plain character pointers would compare
        // addresses.
        if (std::string_view(c.name) == "a read-only folder") {
            // Root may write whatever the permission bits say, so the folder would not be
            // read-only for it. Only this case is passed over; GTEST_SKIP would leave the test and
            // drop the other case too.
            if (!testing_support::permissionsHold()) {
                std::printf("skipped %s: permissions do not hold for root\n", c.name);
                continue;
            }
            // Reading and entering stay allowed and only writing is taken away, so it is the
            // making of "blinkora" inside it that fails.
            QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else {
            disk.emplace(home.path().toStdString(), testing_support::SmallDisk::Access::ReadOnly);
            if (!disk->mounted()) continue;
        }
        const QString file = home.filePath("blinkora/blinkora.conf");
        ui::Settings settings(file);
        // Caught by hand, not with EXPECT_THROW, because the message has to be compared as well.
        // The line after the call is reached only if nothing was thrown.
        try {
            settings.setRemembering(true);
            ADD_FAILURE() << "no error";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot write the settings file \"" + file.toStdString() + "\": " + c.cause);
        }
        // The throw must not leave remembering half on, or later changes would go on trying to
        // write.
        EXPECT_FALSE(settings.remembering());
        // Write permission is given back so that QTemporaryDir can remove the folder at the end of
        // the round.
        QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

}  // namespace

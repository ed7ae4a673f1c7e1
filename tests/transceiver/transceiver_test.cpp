// Polling the input file and kicking the player, on the virtual clock with the real engine.
#include "transceiver/transceiver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "support/marked_translation.h"
#include "support/timeline.h"
#include "transceiver_fixture.h"

namespace {

using testing_support::readMorse;
using testing_support::TransceiverFixture;
using toolkit::Millis;
using Morse = std::vector<std::string>;

constexpr Millis kUnit = 120;            // Speed 6 with Slow
constexpr Millis kCharacterTimer = 720;  // and Space 6
constexpr Millis kKick = 2000;

class Transceiver : public ::testing::Test, public TransceiverFixture {
protected:
    Morse sent() const { return readMorse(host.flashes(), kUnit); }
    Morse sentAfter(Millis time) const {
        std::vector<testing_support::Flash> later;
        for (const auto& flash : host.flashes()) {
            if (flash.on > time) later.push_back(flash);
        }
        return readMorse(later, kUnit);
    }
};

// The status and the probe time's refusal in the language installed.
TEST(TransceiverTexts, AreLookedUpWhereShown) {
    TransceiverFixture f;
    testing_support::MarkedTranslation translation;
    f.transceiver.start();
    EXPECT_EQ(f.view.status, "<  Running>");
    f.transceiver.stop();
    EXPECT_EQ(f.view.status, "<  Waiting>");
    f.view.probe = "0";
    try {
        f.transceiver.start();
        ADD_FAILURE() << "accepted";
    } catch (const toolkit::Error& error) {
        EXPECT_STREQ(error.what(), "<'0' is not a valid probe time: enter whole seconds from 1 to 3600>");
    }
    for (const std::string& asked : translation.asked) EXPECT_TRUE(asked.starts_with("transceiver|")) << asked;
}

TEST_F(Transceiver, FileReachesTheMemoOnePollAfterStart) {
    struct Case {
        const char* probe;
        Millis poll;
    };
    for (const Case c : {Case{"5", 5000}, Case{"6", 6000}, Case{" 12 ", 12000}}) {
        SCOPED_TRACE(c.probe);
        TransceiverFixture f;
        f.view.probe = c.probe;
        f.writeInput("abc\n");
        f.transceiver.start();
        EXPECT_EQ(f.view.status, "  Running");
        EXPECT_EQ(f.view.statusColor, toolkit::colors::red);
        f.scheduler.advance(c.poll - 1);
        EXPECT_EQ(f.host.memo, U" \r\n");
        f.scheduler.advance(1);
        EXPECT_EQ(f.host.memo, U"abc\r\n");
        EXPECT_TRUE(f.transceiver.kickTimer().enabled());
        EXPECT_FALSE(f.transceiver.pollTimer().enabled());

        f.scheduler.advance(kKick);  // the first kick starts sending and polling again
        EXPECT_TRUE(f.transceiver.pollTimer().enabled());
        EXPECT_FALSE(f.panel.startEnabled);
        EXPECT_TRUE(f.panel.fieldsLocked);
        f.scheduler.advance(30'000);
        const auto flashes = f.host.flashes();
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes.front().on, c.poll + kKick + kCharacterTimer + kUnit);
        EXPECT_EQ(readMorse(flashes, kUnit), (Morse{".-", "-...", "-.-."}));
        EXPECT_TRUE(f.errors.empty());
    }
}

TEST_F(Transceiver, MultiLineFileIsSentLineAfterLineAndReloadedQuietly) {
    writeInput("ab\r\ncd\nef");
    transceiver.read();
    EXPECT_EQ(view.status, "  Waiting");  // "read" leaves the status alone
    scheduler.advance(120'000);
    EXPECT_EQ(sent(), (Morse{".-", "-...", "-.-.", "-..", ".", "..-."}));
    // each line break holds the player until a kick moves it on
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 18u);
    EXPECT_GT(flashes[6].on - flashes[5].off, kKick);  // from the end of "b" to "c"
    EXPECT_EQ(panel.writes.size(), 1u);                // the later reloads found the memo unchanged
    EXPECT_TRUE(transceiver.pollTimer().armed() || transceiver.kickTimer().armed());
}

// Polling goes on while the transceiver runs, whatever the file holds: a receiver started on an empty file, or on
// one emptied later, sends what is written afterwards. An empty memo is not kicked: Start stays as it was.
TEST_F(Transceiver, PollingGoesOnWhileTheFileIsEmpty) {
    struct Case {
        const char* name;
        const char* first;  // the file when polling starts
        bool startButton;   // Start, else "read"
        const char* status;
        bool startEnabledWhileEmpty;
    };
    const std::vector<Case> cases = {
        {"Start on an empty file", "", true, "  Running", true},
        {"read on an empty file", "", false, "  Waiting", true},
        {"emptied after sending", "ee\n", true, "  Running", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransceiverFixture f;
        f.writeInput(c.first);
        c.startButton ? f.transceiver.start() : f.transceiver.read();
        f.scheduler.advance(60'000);
        f.writeInput("");
        f.scheduler.advance(60'000);
        EXPECT_EQ(f.host.memo, U"");
        EXPECT_EQ(f.panel.startEnabled, c.startEnabledWhileEmpty);
        const auto sentBefore = f.engine.sentText().size();
        const auto flashesBefore = f.host.flashes().size();

        f.writeInput("sos\n");
        f.scheduler.advance(60'000);
        EXPECT_EQ(f.engine.sentText().substr(sentBefore), U"sos ");
        EXPECT_EQ(f.host.flashes().size(), flashesBefore + 9);
        EXPECT_EQ(f.view.status, c.status);
        EXPECT_TRUE(f.errors.empty());
    }
}

// "te": the first kick comes at 7000, "t" is taken at 7720 and lit 7840-8560, "e" is taken at 9400 and lit from 9520.
class StopWhileSending : public Transceiver {
protected:
    void SetUp() override {
        writeInput("te\n");
        transceiver.start();
        scheduler.advance(9600);
        ASSERT_TRUE(host.lit);
    }
};

TEST_F(StopWhileSending, TransceiverStopEndsPollingAndSending) {
    transceiver.stop();
    EXPECT_FALSE(transceiver.pollTimer().enabled());
    EXPECT_FALSE(transceiver.kickTimer().enabled());
    EXPECT_EQ(view.status, "  Waiting");
    EXPECT_EQ(view.statusColor, toolkit::colors::lime);
    EXPECT_TRUE(panel.startEnabled);
    EXPECT_FALSE(panel.fieldsLocked);
    EXPECT_FALSE(host.lit);
    EXPECT_TRUE(idle());
    EXPECT_EQ(engine.position(), 0);
    const auto edges = host.edges.size();
    writeInput("eeee\n");
    scheduler.advance(60'000);
    EXPECT_EQ(host.edges.size(), edges);
    EXPECT_EQ(host.memo, U"te\r\n");
}

TEST_F(StopWhileSending, PanelStopLeavesPollingToStartAgainFromTheFirstCharacter) {
    playback.stop();
    EXPECT_FALSE(host.lit);
    EXPECT_TRUE(panel.startEnabled);
    EXPECT_TRUE(transceiver.kickTimer().enabled());
    scheduler.advance(11'000 - 9600);  // the next kick
    EXPECT_FALSE(panel.startEnabled);
    EXPECT_TRUE(panel.fieldsLocked);
    EXPECT_EQ(view.status, "  Running");
    scheduler.advance(20'000);
    EXPECT_EQ(sentAfter(9600), (Morse{"-", "."}));
    // "t" lit for 6 units, then the character gap, then "e"
    EXPECT_EQ(host.flashes().back().on, 11'000 + kCharacterTimer + kUnit + 6 * kUnit + kUnit + kCharacterTimer + kUnit);
}

// The first kick lowercases the memo; the later reloads, equal to it once lowercased, leave it alone.
TEST_F(Transceiver, FileWithCapitalsIsLoadedOnce) {
    writeInput("Paris\nROME\n");
    transceiver.start();
    scheduler.advance(600'000);
    EXPECT_EQ(host.memo, U"paris\r\nrome\r\n");
    EXPECT_EQ(panel.writes.size(), 2u);  // loaded, then lowercased
    EXPECT_EQ(engine.sentText(), U"paris rome ");
}

// A poll writes the memo from the first character that changed, and the kick lowercases it from its first capital:
// text appended to the file costs what was appended, whatever the memo holds before it.
TEST_F(Transceiver, MemoIsWrittenFromItsFirstChange) {
    using Write = testing_support::FakePanel::MemoWrite;
    writeInput("abc\n");
    transceiver.start();
    scheduler.advance(6000 + kKick);  // the first poll, then the kick
    appendInput("dEf\n");
    scheduler.advance(6000 + kKick);
    writeInput("abXdef\n");  // rewritten
    scheduler.advance(6000 + kKick);
    EXPECT_EQ(panel.writes, (std::vector<Write>{
                                {0, U"abc\r\n"}, {5, U"dEf\r\n"}, {6, U"ef\r\n"}, {2, U"Xdef\r\n"}, {2, U"xdef\r\n"}}));
    EXPECT_EQ(host.memo, U"abxdef\r\n");
}

// A poll in the middle of a character's bytes loads nothing of it; the next poll loads it whole, as UTF-8 still.
TEST_F(Transceiver, Utf8CharacterCutByAPollIsLoadedWhenComplete) {
    writeInput("\xC3\xA9\xC3\xA9\xC3\xA9\n");  // "ééé"
    transceiver.start();
    scheduler.advance(60'000);
    ASSERT_EQ(engine.sentText(), U"\u00E9\u00E9\u00E9 ");
    appendInput("\xC3");
    scheduler.advance(10'000);  // a poll finds the first byte of "é"
    EXPECT_EQ(host.memo, U"\u00E9\u00E9\u00E9\r\n");
    appendInput("\xA9x\n");
    scheduler.advance(60'000);
    EXPECT_EQ(engine.sentText(), U"\u00E9\u00E9\u00E9 \u00E9x ");
    EXPECT_EQ(sent(), testing_support::morseOf(engine.sentText()));
}

// A Windows-1252 file ending in a letter that may also begin a UTF-8 character ("\u00E9"): the first poll loads the
// text before it, and when two more polls find the file unchanged the letter is loaded and sent.
TEST_F(Transceiver, FinalWindows1252LetterIsSentWhenTheFileStaysUnchanged) {
    writeInput("e caf\xE9");
    transceiver.start();
    scheduler.advance(5000);
    EXPECT_EQ(host.memo, U"e caf\r\n");
    scheduler.advance(kKick + 5000);  // the file unchanged once
    EXPECT_EQ(host.memo, U"e caf\r\n");
    scheduler.advance(kKick + 5000);  // and twice
    EXPECT_EQ(host.memo, U"e caf\u00E9\r\n");
    scheduler.advance(60'000);
    EXPECT_TRUE(engine.sentText().ends_with(U"\u00E9 "));
    EXPECT_TRUE(errors.empty());
}

// A file rewritten while it is being sent: what was sent and is unchanged ("ttt") is not sent again, and sending
// continues with the first changed character, after the "t" being flashed.
TEST_F(Transceiver, RewriteWhileSendingContinuesFromTheFirstChange) {
    writeInput("tttttttttt\n");
    transceiver.start();
    while (engine.sentText().size() < 5) scheduler.advanceToNext(10'000);
    writeInput("ttteee\n");
    scheduler.advance(60'000);
    const toolkit::CodeText text = engine.sentText();
    const auto ts = text.find_first_not_of(U't');
    EXPECT_GE(ts, 5u);
    EXPECT_EQ(text.substr(ts), U"eee ");
    EXPECT_EQ(sent(), testing_support::morseOf(text));  // the "t" being flashed at the rewind was not cut short
}

// Whatever way the writer changes the file, the lamp flashes what it wrote after the last character already sent, in
// order, none lost, none repeated. The file is polled between the writer's steps.
TEST(WriterPatterns, TheLampFlashesWhatWasWrittenAfterWhatWasSent) {
    enum class Write { Append, Rewrite, Truncate, RenameOver, DeleteAndRecreate };
    struct Step {
        Write write;
        const char* bytes;
    };
    struct Case {
        const char* name;
        const char* first;  // the file at Start, sent whole before the writer's steps
        std::vector<Step> steps;
        toolkit::CodeText flashed;  // each line break read after a character is a word space
    };
    const std::vector<Case> cases = {
        {"append", "paris\n", {{Write::Append, "rome\n"}}, U"rome "},
        {"append mid-line", "par", {{Write::Append, "is\n"}}, U"is "},
        {"append mid-character",
         "t\xC3\xA9\n",
         {{Write::Append, "\xC3"},
          {Write::Append,
           "\xA9"
           "e\n"}},
         U"\u00E9e "},
        {"append mid-character, the first beyond ASCII",
         "paris\n",
         {{Write::Append, "\xC3"}, {Write::Append, "\xA9\n"}},
         U"\u00E9 "},
        {"truncate then write", "paris\n", {{Write::Truncate, ""}, {Write::Append, "paris\n"}}, U"paris "},
        {"rewrite shorter", "paris rome\n", {{Write::Rewrite, "oslo\n"}}, U"oslo "},
        {"rewrite shorter, the start kept", "paris rome\n", {{Write::Rewrite, "paris\n"}}, U""},
        {"rewrite longer, the start kept", "paris\n", {{Write::Rewrite, "parasol\n"}}, U"asol "},
        {"rewrite with capitals", "paris\n", {{Write::Rewrite, "PARIS\nROME\n"}}, U"rome "},
        {"rename over", "paris\n", {{Write::RenameOver, "paris\nrome\n"}}, U"rome "},
        {"delete and recreate", "paris\n", {{Write::DeleteAndRecreate, "oslo\n"}}, U"oslo "},
        {"empty at start", "", {{Write::Append, "sos\n"}}, U"sos "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransceiverFixture f;
        f.writeInput(c.first);
        f.transceiver.start();
        f.scheduler.advance(60'000);
        const auto sentBefore = f.engine.sentText().size();
        const Millis writerStarted = f.scheduler.now();
        for (const auto& step : c.steps) {
            const std::string_view bytes = step.bytes;
            switch (step.write) {
                case Write::Append:
                    f.appendInput(bytes);
                    break;
                case Write::Rewrite:
                case Write::Truncate:
                    f.writeInput(bytes);
                    break;
                case Write::RenameOver:
                    f.renameOverInput(bytes);
                    break;
                case Write::DeleteAndRecreate:
                    f.deleteAndRecreateInput(bytes);
                    break;
            }
            f.scheduler.advance(10'000);  // a poll at least
        }
        f.scheduler.advance(60'000);
        EXPECT_EQ(f.engine.sentText().substr(sentBefore), c.flashed);
        std::vector<testing_support::Flash> later;
        for (const auto& flash : f.host.flashes()) {
            if (flash.on > writerStarted) later.push_back(flash);
        }
        EXPECT_EQ(readMorse(later, kUnit), testing_support::morseOf(c.flashed));
        EXPECT_TRUE(f.errors.empty());
    }
}

TEST_F(Transceiver, ProbeFieldSetsThePollPeriod) {
    struct Case {
        const char* probe;
        std::uint32_t interval;  // 0: rejected
    };
    const std::vector<Case> cases = {
        {"1", 1000}, {"3600", 3'600'000}, {" 7 ", 7000}, {"007", 7000},      {"0", 0},  {"3601", 0},
        {"", 0},     {"  ", 0},           {"abc", 0},    {"5.5", 0},         {"-5", 0}, {"+5", 0},
        {"$5", 0},   {"5s", 0},           {"1 2", 0},    {"99999999999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.probe + "'");
        TransceiverFixture f;
        f.view.probe = c.probe;
        if (c.interval == 0) {
            const std::string message =
                std::string("'") + c.probe + "' is not a valid probe time: enter whole seconds from 1 to 3600";
            for (const auto click : {&transceiver::Transceiver::read, &transceiver::Transceiver::start}) {
                try {
                    (f.transceiver.*click)();
                    ADD_FAILURE() << "accepted";
                } catch (const toolkit::Error& error) {
                    EXPECT_EQ(error.what(), message);
                }
                EXPECT_FALSE(f.transceiver.pollTimer().enabled());
                EXPECT_EQ(f.view.status, "  Waiting");
            }
        } else {
            f.transceiver.read();
            EXPECT_TRUE(f.transceiver.pollTimer().enabled());
            EXPECT_EQ(f.transceiver.pollTimer().interval(), c.interval);
        }
    }
}

TEST_F(Transceiver, ProbeFieldIsReadAgainWhenAKickRestartsPolling) {
    writeInput("e\n");
    transceiver.start();
    scheduler.advance(5000);  // loaded
    view.probe = "9";
    writeInput("e\nt\n");
    scheduler.advance(kKick);  // the kick restarts polling with 9 seconds
    EXPECT_EQ(transceiver.pollTimer().interval(), 9000u);
    scheduler.advance(9000 - 1);
    EXPECT_EQ(host.memo, U"e\r\n");
    scheduler.advance(1);
    EXPECT_EQ(host.memo, U"e\r\nt\r\n");

    // a bad value at a restart: the kick reports it and keeps kicking, but polling does not restart
    view.probe = "x";
    writeInput("e\nt\ni\n");
    scheduler.advance(60'000);
    EXPECT_FALSE(transceiver.pollTimer().enabled());
    EXPECT_TRUE(transceiver.kickTimer().enabled());
    EXPECT_EQ(host.memo, U"e\r\nt\r\n");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "'x' is not a valid probe time: enter whole seconds from 1 to 3600.");
    EXPECT_EQ(sent(), (Morse{".", "-"}));
}

TEST_F(Transceiver, KickDuringAFlashNeverCutsTheCharacterShort) {
    writeInput("00\n");  // each "0" is five dashes, over 4 seconds: every one spans a kick
    transceiver.start();
    scheduler.advance(60'000);
    EXPECT_EQ(sent(), (Morse{"-----", "-----"}));
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 10u);
    EXPECT_EQ(flashes[5].on - flashes[4].off, kUnit + kCharacterTimer + kUnit);
}

}  // namespace

namespace {

// Holds each read until the test ends it, as a read on another thread that takes its time.
class HeldWorker : public toolkit::Worker {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        ++started;
        m_work = std::move(work);
        m_done = std::move(done);
    }
    // The read held runs, then its end.
    void complete() {
        m_work();
        std::exchange(m_done, nullptr)();
    }
    // The read held is abandoned: neither it nor its end will run.
    void finish() override {
        ++finished;
        m_work = nullptr;
        m_done = nullptr;
    }
    int started = 0;
    int finished = 0;

private:
    std::function<void()> m_work;
    std::function<void()> m_done;
};

class HeldRead : public ::testing::Test, public TransceiverFixture {
protected:
    HeldWorker worker;
    transceiver::Transceiver held{scheduler, playback, panel, view, worker};
};

}  // namespace

// While a read is in flight the memo is left alone and later polls start no other read; its end loads the memo.
TEST_F(HeldRead, PollsWaitForTheReadInFlight) {
    writeInput("abc\n");
    held.start();
    scheduler.advance(5000);
    EXPECT_EQ(worker.started, 1);
    EXPECT_TRUE(held.reading());
    scheduler.advance(3 * 5000);
    EXPECT_EQ(worker.started, 1);
    EXPECT_EQ(host.memo, U" \r\n");
    worker.complete();
    EXPECT_FALSE(held.reading());
    EXPECT_EQ(host.memo, U"abc\r\n");
    EXPECT_TRUE(held.kickTimer().enabled());
    EXPECT_FALSE(held.pollTimer().enabled());
}

// A transceiver that goes while a read is in flight ends it first, so the read never uses what is gone.
TEST_F(HeldRead, GoingEndsTheReadInFlightFirst) {
    writeInput("abc\n");
    {
        transceiver::Transceiver going{scheduler, playback, panel, view, worker};
        going.start();
        scheduler.advance(5000);
        EXPECT_TRUE(going.reading());
        EXPECT_EQ(worker.finished, 0);
    }
    EXPECT_EQ(worker.finished, 1);
    EXPECT_EQ(host.memo, U" \r\n");
}

// Stop during a read: what was read reaches the memo, but polling and sending stay off.
TEST_F(HeldRead, StopDuringAReadKeepsPollingOff) {
    writeInput("abc\n");
    held.start();
    scheduler.advance(5000);
    held.stop();
    worker.complete();
    EXPECT_EQ(host.memo, U"abc\r\n");
    EXPECT_FALSE(held.kickTimer().enabled());
    EXPECT_FALSE(held.pollTimer().enabled());
    scheduler.advance(60'000);
    EXPECT_EQ(worker.started, 1);
    EXPECT_TRUE(host.flashes().empty());
}

// A file over the bound is refused with one error, however many polls find it still too big; the memo keeps what it
// had and polling goes on, so the file is loaded once it is small again. Appends are sent after what was sent.
TEST_F(Transceiver, TooBigFileIsRefusedOnceAndPollingGoesOn) {
    writeInput("e\n");
    transceiver.start();
    scheduler.advance(5000 + kKick);
    EXPECT_EQ(host.memo, U"e\r\n");
    appendInput(std::string(9'000'000, 'e'));
    scheduler.advance(4 * (5000 + kKick));
    appendInput("eeee");
    scheduler.advance(4 * (5000 + kKick));
    const std::string message =
        "The file \"" + inputPath().string() +
        "\" would give the memo 9,000,005 characters (a line break is two); it holds at most 8,000,000.";
    EXPECT_EQ(errors, std::vector<std::string>{message});
    EXPECT_EQ(host.memo, U"e\r\n");
    EXPECT_TRUE(transceiver.pollTimer().enabled());

    renameOverInput("t\n");
    scheduler.advance(5000);
    EXPECT_EQ(host.memo, U"t\r\n");
    appendInput("i\n");
    scheduler.advance(kKick + 5000 + kKick + 20'000);
    EXPECT_EQ(host.memo, U"t\r\ni\r\n");
    EXPECT_EQ(sent(), (Morse{".", "-", ".."}));
    EXPECT_EQ(errors.size(), 1u);
}

namespace {

// The input file replaced by a FIFO, then by a directory: each cause is told once however many polls find it (the
// FIFO is refused without blocking the read), polling goes on, and the file is read again once it is back; the same
// cause after a good read is told again.
TEST_F(Transceiver, AFileThatCannotBeReadIsToldOnceForEachCause) {
    view.probe = "1";
    writeInput("e\n");
    transceiver.start();
    scheduler.advance(1000 + kKick);
    ASSERT_EQ(host.memo, U"e\r\n");
    const std::string path = std::filesystem::absolute(inputPath()).string();
    const auto cannotOpen = [&path](const char* cause) { return "Cannot open file \"" + path + "\". " + cause + "."; };

    std::filesystem::remove(inputPath());
    ASSERT_EQ(::mkfifo(inputPath().c_str(), 0600), 0);
    scheduler.advance(16'500);
    EXPECT_EQ(errors, std::vector<std::string>{cannotOpen("Operation not supported")});
    EXPECT_TRUE(transceiver.pollTimer().enabled());

    std::filesystem::remove(inputPath());
    std::filesystem::create_directory(inputPath());
    scheduler.advance(16'500);
    EXPECT_EQ(errors, (std::vector<std::string>{cannotOpen("Operation not supported"), cannotOpen("Is a directory")}));

    std::filesystem::remove(inputPath());
    writeInput("t\n");
    scheduler.advance(1000 + kKick);
    EXPECT_EQ(host.memo, U"t\r\n");
    std::filesystem::remove(inputPath());
    std::filesystem::create_directory(inputPath());
    scheduler.advance(16'500);
    EXPECT_EQ(errors.size(), 3u) << "told again after a good read";
    EXPECT_EQ(host.memo, U"t\r\n");
}

}  // namespace

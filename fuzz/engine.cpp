// The signal engine with Start, Stop and the kick (engine::Playback) and the transceiver's poll and kick timers, on
// the virtual clock, driven by an arbitrary sequence of what a user and an input file can do: memo edits, the boxes,
// Loop, the lamp's colour and Screen, the Speed and Space fields (bad ones too), Start, Stop, kicks, the transceiver's
// buttons and Probe field, input file contents, and clock advances.
//
// The controls are used as the panel allows: Start only while it is enabled, the timing fields only while unlocked.
// After every operation and every timer event:
// - the sequencer is consistent (SignalEngine::invariantsHold: at most one of the light and dark timers running, the
//   group slot in range, no more flashes than the group has);
// - the lamp never lights twice without darkening between, and is dark whenever the engine is idle, above all after
//   Stop;
// - every character taken is the memo's code at that position at that moment (or the end, past it), every flash
//   belongs to the character taken last, which is flashed exactly as often as its programme says (once for a code
//   without one, never for a space or a code that halts), and is reported sent only then;
// - Start is enabled only while the engine is idle;
// - the only errors reported are the ones a bad field, a timing beyond the 32-bit range or a missing file give, and
//   the range error leaves the fields' lock and Start as they were.
//
// Input format: a sequence of operations, each a byte (its value modulo the number of operations) and the bytes of
// its arguments; missing bytes read as zero.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/sending_interfaces.h"
#include "engine/playback.h"
#include "engine/programmes.h"
#include "engine/signal_engine.h"
#include "toolkit/errors.h"
#include "toolkit/timer.h"
#include "transceiver/transceiver.h"

using toolkit::Code;
using toolkit::CodeText;

namespace {

#define CHECK(condition)                    \
    do {                                    \
        if (!(condition)) __builtin_trap(); \
    } while (false)

std::string g_inputPath;  // the transceiver's input file, in a folder of this process's own

// Reads the fuzz input from the front; past its end every byte is zero.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    std::string_view bytes(std::size_t count) {
        const std::size_t available = m_at < m_size ? std::min(count, m_size - m_at) : 0;
        const std::string_view view(reinterpret_cast<const char*>(m_data + m_at), available);
        m_at += available;
        return view;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The codes an edit types, from one byte: printable ASCII (capitals, digits, "!", space), the line breaks and a tab,
// Latin-1 letters, codes above 255, a control code, and above all lowercase letters.
void appendCodeFor(std::uint8_t b, CodeText& codes) {
    constexpr Code kOthers[] = {13, 10, 9, 0x142, 0x8A, 0x110081, 0, 0x1F600, 0xFFFD};
    if (b < 95) {
        codes.push_back(32 + b);
    } else if (b == 95) {
        codes += U"\r\n";
    } else if (b < 96 + std::size(kOthers)) {
        codes.push_back(kOthers[b - 96]);
    } else if (b < 140) {
        codes.push_back(0xA0 + (b - 105) * 3 % 96);  // Latin-1, capitals among them
    } else {
        codes.push_back(U'a' + b % 26);
    }
}

// How often `code` lights the lamp once the engine takes it.
int expectedFlashes(Code code) {
    if (code == ' ') return 0;
    if (const auto programme = engine::programmeFor(toolkit::lowerCode(code))) {
        int flashes = 0;
        for (int i = 0; i < programme->size; ++i) flashes += programme->groups[static_cast<std::size_t>(i)].count;
        return flashes;
    }
    return code > 33 ? 1 : 0;
}

// Speed x slow x Space beyond the 32-bit range (engine::timingFor).
bool isRangeError(const std::string& text) {
    return text.find("is too large") != std::string::npos || text.find("is too small") != std::string::npos;
}

bool isExpectedError(const std::string& text) {
    if (isRangeError(text)) return true;
    for (const char* part : {"is not a valid integer value", "is not a valid probe time", "Cannot open file"}) {
        if (text.find(part) != std::string::npos) return true;
    }
    return false;
}

// The control panel, the lamp window and the transceiver window as the engine and the transceiver see them, checking
// what they are told.
class World : public engine::SendingInputs,
              public engine::LampOutput,
              public engine::PanelView,
              public engine::SendingListener,
              public transceiver::TransceiverView {
public:
    World() { engine.addListener(*this); }

    // engine::SendingInputs
    std::int32_t memoLength() const override { return static_cast<std::int32_t>(memo.size()); }
    Code memoCode(std::int32_t index) const override {
        CHECK(index >= 0 && index < memoLength());
        return memo[static_cast<std::size_t>(index)];
    }
    bool longIsFourShort() const override { return longIsFour; }
    bool clickSoundOn() const override { return clickOn; }

    // engine::LampOutput
    void setFeedbackCaption(const CodeText&) override {}
    void setLampBrush(const engine::LampBrush& brush) override {
        const bool nowLit = brush.style == engine::BrushStyle::Solid;
        if (nowLit) {
            CHECK(!lit);
            CHECK(flashesLeft > 0);
            --flashesLeft;
        }
        lit = nowLit;
    }
    void setLampWindowColor(toolkit::Rgb) override {}
    void playClick() override {}

    // engine::PanelView
    const CodeText& memoText() const override { return memo; }
    bool memoHasCapitals() const override { return toolkit::lowerText(memo) != memo; }
    void replaceMemoText(std::size_t from, CodeText tail) override {
        memo.replace(std::min(from, memo.size()), toolkit::CodeText::npos, tail);
    }
    void lowercaseMemo() override { memo = toolkit::lowerText(memo); }
    std::string speedText() const override { return speed; }
    std::string spaceText() const override { return space; }
    void setTimingFieldsLocked(bool locked) override { fieldsLocked = locked; }
    void setStartEnabled(bool enabled) override { startEnabled = enabled; }
    void setLoopChecked(bool checked) override { loopToggled(checked); }

    // engine::SendingListener
    void characterTaken(std::int32_t position, Code code) override {
        CHECK(flashesLeft == 0 && !awaitingSent);  // the character before is done
        if (position == 0) {
            CHECK(code == 0);
        } else {
            CHECK(position <= memoLength() && memo[static_cast<std::size_t>(position - 1)] == code);
        }
        inFlight = code;
        flashesLeft = expectedFlashes(code);
        awaitingSent = flashesLeft > 0 || code == ' ';
    }
    void characterSent(Code code) override {
        CHECK(awaitingSent && code == inFlight && flashesLeft == 0);
        awaitingSent = false;
    }

    // transceiver::TransceiverView
    std::string fileNameText() const override { return g_inputPath; }
    std::string probeText() const override { return probe; }
    void setStatus(const std::string&, toolkit::Rgb) override {}

    // The panel's Loop box: its handler runs when its state changes.
    void loopToggled(bool checked) {
        if (checked == loopChecked) return;
        loopChecked = checked;
        engine.setLoop(checked);
    }

    // After Stop the engine sends nothing until the next Start or kick.
    void stopped() {
        CHECK(!lit && engine.isIdle());
        flashesLeft = 0;
        awaitingSent = false;
    }

    void checkInvariants() const {
        CHECK(engine.invariantsHold());
        CHECK(!engine.isIdle() || !lit);
        CHECK(!startEnabled || engine.isIdle());
    }

    CodeText memo = U" \r\n";  // the memo at launch
    bool longIsFour = false;
    bool clickOn = false;
    std::string speed = "6";
    std::string space = "6";
    std::string probe = "5";
    bool fieldsLocked = false;
    bool startEnabled = true;
    bool loopChecked = false;

    bool lit = false;
    Code inFlight = 0;
    int flashesLeft = 0;
    bool awaitingSent = false;

    toolkit::VirtualScheduler scheduler;
    engine::SignalEngine engine{scheduler, *this, *this};
    engine::Playback playback{engine, *this};
    transceiver::Transceiver transceiver{scheduler, playback, *this, *this};
};

// Runs `action` as a button's handler does: a toolkit::Error is reported, anything else escapes.
template <typename Action>
void handler(World& world, Action action) {
    const bool wasLocked = world.fieldsLocked;
    const bool wasEnabled = world.startEnabled;
    try {
        action();
    } catch (const toolkit::Error& error) {
        CHECK(isExpectedError(error.what()));
        if (isRangeError(error.what())) CHECK(world.fieldsLocked == wasLocked && world.startEnabled == wasEnabled);
    }
}

std::string fieldText(Reader& in) {
    static const char* const kTexts[] = {"1", "6", "0", "-1", "x", "$C", " 12", "2147483647", "", "20"};
    const std::uint8_t choice = in.byte();
    if (choice < 200) return kTexts[choice % std::size(kTexts)];
    std::string typed(in.bytes(in.byte() % 8));
    for (char& c : typed) c = c == '\0' ? ' ' : c;  // a field holds no zero character, so the message is whole
    return typed;
}

CodeText typedCodes(Reader& in) {
    CodeText codes;
    const int count = 1 + in.byte() % 8;
    for (int i = 0; i < count; ++i) appendCodeFor(in.byte(), codes);
    return codes;
}

// Runs the timer events due within `milliseconds`, at most `limit` of them, checking after each.
void advance(World& world, toolkit::Millis milliseconds, int limit) {
    const toolkit::Millis end = world.scheduler.now() + milliseconds;
    for (int event = 0; event < limit; ++event) {
        if (!world.scheduler.advanceToNext(end - world.scheduler.now())) {
            world.scheduler.advance(end - world.scheduler.now());
            return;
        }
        world.checkInvariants();
    }
}

void step(World& world, Reader& in) {
    CodeText& memo = world.memo;
    const auto positionIn = [&](std::uint16_t value) { return static_cast<std::size_t>(value % (memo.size() + 1)); };
    switch (in.byte() % 20) {
        case 0: {  // type
            const std::size_t at = positionIn(in.word());
            memo.insert(at, typedCodes(in));
            break;
        }
        case 1: {  // delete
            const std::size_t at = positionIn(in.word());
            memo.erase(at, in.byte());
            break;
        }
        case 2: {  // replace a selection
            const std::size_t at = positionIn(in.word());
            const std::size_t length = in.byte();
            memo.replace(at, length, typedCodes(in));
            break;
        }
        case 3: {  // a long text, as a drill or a paste
            const CodeText pattern = typedCodes(in);
            memo.clear();
            const std::size_t size = in.word() % 8192;
            while (memo.size() < size) memo += pattern;
            break;
        }
        case 4:
            world.longIsFour = !world.longIsFour;
            break;
        case 5:
            world.clickOn = !world.clickOn;
            break;
        case 6:
            world.loopToggled(!world.loopChecked);
            break;
        case 7: {
            constexpr toolkit::Rgb kColors[] = {toolkit::colors::white, toolkit::colors::yellow, toolkit::colors::red,
                                                toolkit::colors::lime};
            world.engine.setLampColor(kColors[in.byte() % 4]);
            break;
        }
        case 8:
            world.engine.setScreenMode(in.byte() & 1);
            break;
        case 9:
            if (!world.fieldsLocked) world.speed = fieldText(in);
            break;
        case 10:
            if (!world.fieldsLocked) world.space = fieldText(in);
            break;
        case 11:
            if (world.startEnabled) handler(world, [&] { world.playback.start(); });
            break;
        case 12:
            world.playback.stop();
            world.stopped();
            break;
        case 13:
            handler(world, [&] { world.playback.kick(); });
            break;
        case 14: {
            const std::uint16_t amount = in.word();
            advance(world, (in.byte() & 1) ? amount * toolkit::Millis{100} : amount, 512);
            break;
        }
        case 15:
            advance(world, toolkit::Millis{1} << 40, 1 + in.byte() % 64);
            break;
        case 16:
            world.playback.setSlow(in.byte() & 1);
            break;
        case 17: {  // the transceiver's buttons
            static const char* const kProbes[] = {"1", "2", "5", "0", "x", "3601", " 3 "};
            world.probe = kProbes[in.byte() % std::size(kProbes)];
            switch (in.byte() % 3) {
                case 0:
                    handler(world, [&] { world.transceiver.read(); });
                    break;
                case 1:
                    handler(world, [&] { world.transceiver.start(); });
                    break;
                default:
                    world.transceiver.stop();
                    world.stopped();
                    break;
            }
            break;
        }
        case 18: {  // the input file's contents, or no file
            const std::uint8_t length = in.byte();
            if (length == 255) {
                std::remove(g_inputPath.c_str());
            } else if (FILE* file = std::fopen(g_inputPath.c_str(), "wb")) {
                const std::string_view bytes = in.bytes(length % 64);
                std::fwrite(bytes.data(), 1, bytes.size(), file);
                std::fclose(file);
            }
            break;
        }
        default:  // Delete
            memo.clear();
            break;
    }
    world.checkInvariants();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder = (std::filesystem::temp_directory_path() / "blinkora-fuzz-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    g_inputPath = folder + "/input.bk";
    static const std::string removeAtExit = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removeAtExit, ignored);
    });
    // Errors in timer handlers (a poll of a missing file) reach the error handler: only the expected ones may.
    toolkit::setErrorHandler([](const std::string& text) { CHECK(isExpectedError(text)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::remove(g_inputPath.c_str());  // every input starts without a file
    World world;
    Reader in(data, size);
    while (!in.done()) step(world, in);
    return 0;
}

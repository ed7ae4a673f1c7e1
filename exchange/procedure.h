// The flashing-light procedure's signals, as the lamp sends them and as a station's keyed words are read.
//
// Words are lowercase codes (toolkit::lowerCode), as the keying decoder gives them and the signal engine sends them.
// The ending AR is one sign, sent run together as "+" (.-.-.); a keyed "ar" with a gap between its letters counts
// too. The call AA may come run together as "ä" (.-.-), which the table shares with 132 and "æ".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cp1252.h"

namespace exchange {

// A character the decoder could not make out (a pattern with no character): the word holding it is unreadable.
inline constexpr toolkit::Code kUnreadable = 0xFFFD;

// The program's signals, ready for the lamp.
inline constexpr std::u32string_view kCallSignal = U"aa aa aa";
inline constexpr std::u32string_view kAnswerSignal = U"tttt";
inline constexpr std::u32string_view kReceivedSignal = U"t";
inline constexpr std::u32string_view kEndingSignal = U"+";
inline constexpr std::u32string_view kEndingAnswerSignal = U"r";
inline constexpr std::u32string_view kEraseSignal = U"eeeeeeee";
inline constexpr std::u32string_view kIdentityPrefix = U"de";
inline constexpr std::u32string_view kRepeatWord = U"rpt";
inline constexpr std::u32string_view kWaitSignal = U"as";
inline constexpr std::u32string_view kIdentityQuestion = U"cs";
inline constexpr std::u32string_view kCodeGroupsSignal = U"yu";
inline constexpr std::u32string_view kInvitationSignal = U"k";
inline constexpr std::u32string_view kAffirmativeSignal = U"c";
inline constexpr std::u32string_view kNegativeSignal = U"n";
inline constexpr std::u32string_view kInterrogativeSignal = U"rq";

// What one keyed word is, read on its own.
enum class WordKind {
    Call,      // AA, AAAA... ("a" twice or more, "ä" counting two)
    Answer,    // TT, TTT, TTTT...
    Received,  // T
    Ending,    // AR
    Erase,     // six E or more
    Other,     // anything else, DE, R and RPT among them
};
WordKind kindOfWord(std::u32string_view word);

// True for C, N (or NO) and RQ: the affirmative, the negative and the interrogative, which the Code does not allow
// together with a single-letter signal.
bool isAnswerOrQuestion(std::u32string_view word);

// True for a single-letter signal of the Code: one letter, A to Z but R.
bool isSingleLetterSignal(std::u32string_view word);

// The table's meaning of the procedure signal `signal` (lowercase codes, "as"), UTF-8 (trainer/signals.h).
std::string meaningOf(std::u32string_view signal);

// True when every character of `word` was made out.
bool readable(std::u32string_view word);

// A request to repeat, with the words it refers to.
struct RepeatRequest {
    enum class Part {
        Last,        // RPT: the signal last sent again
        WordAfter,   // WA x
        WordBefore,  // WB x
        AllAfter,    // AA x
        AllBefore,   // AB x
        Between,     // BN x y
    };
    Part part = Part::Last;
    toolkit::CodeText first;
    toolkit::CodeText second;
    friend bool operator==(const RepeatRequest&, const RepeatRequest&) = default;
};

// Reads `words` (keyed one after the other) as a request to repeat: RPT on its own, or RPT followed by, or simply, one
// of AA, AB, WA, WB with the word it refers to, or BN with two.
struct RequestReading {
    enum class Status {
        Complete,    // a whole request
        UnlessMore,  // RPT alone: a whole request (Last) unless more follows
        Incomplete,  // the start of one
        NotRequest,  // anything else
    };
    Status status = Status::NotRequest;
    RepeatRequest request;  // when Complete or UnlessMore
};
RequestReading readRequest(const std::vector<toolkit::CodeText>& words);

// The signal as the transcript shows it: capitals, "AR" for the run-together ending, "*" for what was not made out.
toolkit::CodeText shownText(std::u32string_view signal);

}  // namespace exchange

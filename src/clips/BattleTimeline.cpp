/*
 * Turns a layout's two strings into frame numbers for the labels, scripts and motion spans of a
 * battle clip. layOut splits the shape into stretches, each closed by a script that stops or
 * jumps, pairs them with the words of the segment list and adds them from left to right. A stretch
 * starts on the frame after the one before it, so the timeline's frame count is the state that
 * carries over between them. Where an end is fixed, fit places the motion before it; elsewhere the
 * usual lengths in kSegments decide.
 */
#include "clips/BattleTimeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rudi {
namespace {

struct Cue {
    std::string_view label;
    // On the motion's scale of 0 to 100, not a frame.
    double time = 0;
};

// Both counts start at the label's own frame: fight, with 12 and 24, has its beat on 88 and its
// end on 100 when its label is on 76.
struct Segment {
    std::string_view motion;
    std::string_view label;
    int toBeat = 0;  ///< frames from the label to the beat
    int length = 0;  ///< and to the end of the motion
    // Unused places keep an empty label, which addSegment skips.
    std::array<Cue, 3> cues;
};

// clang-format off
constexpr Segment kSegments[] = {
    {"-"},
    {"idle",    "idleStart",              24, 48},
    {"jump",    "jumpStart",              12, 24},
    {"fight",   "fightStart",             12, 24, {{{"swingStart", 36}, {"fightHit", 50}, {"fightEnd", 100}}}},
    {"hit",     "hitStart",                7, 16},
    {"magic",   "magicStart",             15, 32, {{{"magicHit", 50}}}},
    {"dead",    "deadStart",              14, 28, {{{"deathSound", 15}}}},
    {"special", "specialAttackStart",     16, 32, {{{"specialSwingStart", 36}, {"specialAttackHit", 50}}}},
    {"all",     "specialAttackAllStart",  20, 36, {{{"specialAllSwingStart", 30}, {"specialAttackAllHit", 50},
                                                    {"specialAttackAllEnd", 100}}}},
    {"charge",  "chargeStart",            14, 28, {{{"chargeEnd", 80}}}},
    {"victory", "victoryStart",           15, 30},
    {"combo",   "superComboStart",        12, 22, {{{"superComboStartEnd", 100}}}},
    {"out",     "superComboMoveOutStart",  3,  5, {{{"superComboMoveOutEnd", 100}}}},
    {"in",      "superComboMoveInStart",   3,  5, {{{"superComboMoveInEnd", 100}}}},
    {"skill1",  "skill1Start",            12, 28, {{{"skill1Activate", 50}, {"skill1End", 100}}}},
    {"skill2",  "skill2Start",            14, 30, {{{"skill2Activate", 50}, {"skill2End", 100}}}},
    {"reset",   "getResetStart",           4,  8},
};

// Letters are compared whole, so IS is not taken for I.
constexpr std::pair<std::string_view, ClipScript> kLetters[] = {
    {"P", ClipScript::play}, {"S", ClipScript::stop},  {"I", ClipScript::rest},        {"IS", ClipScript::restAndStop},
    {"D", ClipScript::fall}, {"R", ClipScript::reset}, {"B+", ClipScript::bloodRight}, {"B-", ClipScript::bloodLeft},
};
// clang-format on

using Script = BattleTimeline::Script;

/// The scripts up to one that stops or jumps. A frame of 0 is not fixed yet.
struct Stretch {
    std::vector<Script> within;
    Script ending;
};

// Empty words are dropped, so a doubled separator adds nothing. The words are views into the text,
// which has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from < text.size();) {
        // After the last separator find gives npos, which min turns into the end of the text.
        const std::size_t to = std::min(text.find(separator, from), text.size());
        if (to > from) words.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return words;
}

const Segment* findSegment(std::string_view motion) {
    const auto* found = std::ranges::find(kSegments, motion, &Segment::motion);
    return found == std::end(kSegments) ? nullptr : found;
}

const Segment& segmentNamed(std::string_view motion) {
    if (const Segment* segment = findSegment(motion)) return *segment;
    throw std::invalid_argument("no segment is called " + std::string(motion));
}

Script readScript(std::string_view word) {
    const auto pieces = split(word, ':');
    for (const auto& [letter, kind] : kLetters) {
        // "I:46" gives a rest on frame 46, and a bare "I" gives 0, which stands for an open frame.
        if (letter == pieces.front()) return {kind, pieces.size() > 1 ? std::stoi(std::string(pieces[1])) : 0};
    }
    throw std::invalid_argument("no script is written " + std::string(word));
}

bool bleeds(const Script& script) {
    return script.kind == ClipScript::bloodLeft || script.kind == ClipScript::bloodRight;
}

std::vector<Stretch> readShape(std::string_view shape) {
    std::vector<Stretch> stretches;
    std::vector<Script> within;
    for (std::string_view word : split(shape, ' ')) {
        const Script script = readScript(word);
        if (script.kind == ClipScript::play || bleeds(script)) {
            within.push_back(script);
        } else {
            stretches.push_back({within, script});
            within.clear();
        }
    }
    return stretches;
}

/// Where fixed frames leave more room than a segment needs, its label moves up to them, so that it keeps its pace.
MotionSpan fit(const Segment& segment, const Stretch& stretch, int earliest) {
    const int end = stretch.ending.frame;
    if (end == 0) return usualSpan(segment.motion, earliest);

    int blood = 0;
    // Idle takes all the room it has, since it is stretched or squeezed rather than moved.
    bool startsAtOnce = segment.motion == "idle";
    for (const Script& script : stretch.within) {
        if (bleeds(script)) blood = script.frame;
        // Beyond frame 1 only a label can lead to a play script.
        if (script.kind == ClipScript::play && earliest > 1) startsAtOnce = true;
    }
    // The last frame on which the label still leaves the usual pace: a blood on 96 with 12 frames
    // to the beat gives 84, and an end on 78 with a length of 24 gives 54.
    const int latest = blood > 0 ? blood - segment.toBeat : end - segment.length;
    const int first = startsAtOnce ? earliest : std::max(earliest, latest);
    // The beat is pinned to the blood, and the rest keeps its pace unless the end cuts it: for
    // fight with blood on 152 and the end on 161, the last frame is 161, not 164.
    if (blood > 0) return {segment.motion, first, blood, std::min(end, blood + segment.length - segment.toBeat)};
    // The beat keeps its share of the length, rounded down: idle from 1 to 46 has it on 1 + 45 *
    // 24 / 48 = 23. The "-" has length 0, so the divisor is held at 1.
    return {segment.motion, first, first + (end - first) * segment.toBeat / std::max(segment.length, 1), end};
}

void addSegment(BattleTimeline& timeline, const Segment& segment, const MotionSpan& span, int lastSeen) {
    // A "-" leaves no span and no label, but its ending script and its frames still count.
    if (segment.label.empty()) return;
    timeline.spans.push_back(span);
    timeline.labels.push_back({segment.label, span.first});
    for (const Cue& cue : segment.cues) {
        if (!cue.label.empty()) timeline.labels.push_back({cue.label, std::min(span.frameAt(cue.time), lastSeen)});
    }
}

void addStretch(BattleTimeline& timeline, const Stretch& stretch, std::string_view word) {
    const int start = timeline.frames + 1;
    const auto motions = split(word, '+');
    int earliest = start;
    for (std::size_t i = 0; i + 1 < motions.size(); ++i) {
        // Segments before the last in a word run at their usual pace; a fixed end shapes only the
        // last one.
        const MotionSpan span = usualSpan(motions[i], earliest);
        addSegment(timeline, segmentNamed(motions[i]), span, span.last);
        earliest = span.last + 1;
    }

    const Segment& segment = segmentNamed(motions.back());
    const MotionSpan span = fit(segment, stretch, earliest);
    const int end = stretch.ending.frame > 0 ? stretch.ending.frame : span.last;
    // A fixed frame that lies before the start of its own segment ends up here.
    if (end < earliest) throw std::invalid_argument("no room for the segment " + std::string(word));

    // A frame that jumps away is never seen, so no cue may lie on it.
    addSegment(timeline, segment, span, stretch.ending.kind == ClipScript::stop ? end : end - 1);
    // Play sits on the first frame of the stretch even where the label moved up: with P:1, B+:16
    // and S:27, fightStart is on 4 and play stays on 1. Blood sits on the beat.
    for (const Script& script : stretch.within)
        timeline.scripts.push_back({script.kind, bleeds(script) ? span.beat : start});
    timeline.scripts.push_back({stretch.ending.kind, end});
    timeline.frames = end;
}

}  // namespace

// The two halves are stretched apart from each other, so 50 always hits the beat. For a span of
// 76, 88 and 100, time 36 gives 84.64, rounded to 85.
int MotionSpan::frameAt(double time) const {
    const double frame = time <= 50 ? std::lerp(first, beat, time / 50) : std::lerp(beat, last, time / 50 - 1);
    return static_cast<int>(std::lround(frame));
}

MotionSpan usualSpan(std::string_view motion, int first) {
    const Segment* segment = findSegment(motion);
    if (segment == nullptr) return {};
    return {segment->motion, first, first + segment->toBeat, first + segment->length};
}

BattleTimeline layOut(const TimelineLayout& layout) {
    const auto stretches = readShape(layout.shape);
    const auto words = split(layout.segments, ' ');
    // Checked first, because the loop below uses a word's position to index the stretches.
    if (stretches.size() != words.size()) {
        throw std::invalid_argument("the shape " + std::string(layout.shape) + " does not fit its segments");
    }
    BattleTimeline timeline;
    for (std::size_t i = 0; i < words.size(); ++i) addStretch(timeline, stretches[i], words[i]);
    return timeline;
}

}  // namespace rudi

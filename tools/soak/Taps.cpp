#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "bot/Player.h"
#include "soak/Spoiling.h"
#include "soak/Trials.h"

namespace rudi::soak {
namespace {

constexpr int kActionsInARun = 5000;
constexpr int kLongestSilence = 1500;                // actions without any change to what can be tapped
constexpr std::uint32_t kMostMoney = 1'000'000'000;  // more than that has wrapped round from below 0

void collectNamed(const ClipPtr& clip, std::vector<ClipPtr>& named) {
    if (!clip->visible) return;
    const bool figure = clip->hasLabel("idleStart") || clip->hasLabel("idle");
    if (!clip->decoration() && !clip->name.starts_with("HB")) named.push_back(clip);
    if (figure) return;
    for (const ClipPtr& child : clip->children()) collectNamed(child, named);
}

/// The hub's lists are the true ones whenever the menu or the world map shows.
std::string brokenRule(const GameState& state) {
    std::multiset<const void*> owned(state.weaponArray.begin(), state.weaponArray.end());
    owned.insert(state.accessoryArray.begin(), state.accessoryArray.end());
    owned.insert(state.bookArray.begin(), state.bookArray.end());
    for (const CharacterClass& member : state.party.charRoster) {
        owned.insert({member.charWeapon, member.acc[0], member.acc[1], member.book});
        if (member.currentSP < 0) return member.charName + " has skill points below 0";
    }
    if (owned.contains(nullptr)) return "a slot is bare";
    if (std::set(owned.begin(), owned.end()).size() != owned.size()) return "an item has two owners";
    return state.money > kMostMoney || state.quicksilver > kMostMoney ? "the purse is below 0" : "";
}

/// The game goes on from `save`, and the other slot holds nothing, a spoilt page or a mutated one, which every list of
/// the slots must draw without harm, in either slot.
void fillTheSlots(bot::Player& player, const std::string& save, const std::string& donor, int seed, Random& random) {
    switch (seed % 5) {
        case 0:
            return player.continueFrom(save);
        case 1:
            player.putInSlot(1, spoilt(save, random));
            return player.continueFrom(save);
        case 2:
            player.putInSlot(0, spoilt(save, random));
            return player.continueFrom(save, 1);
        case 3:
            player.putInSlot(1, mutated(save, Json::parse(donor), random));
            return player.continueFrom(save);
        default:
            player.putInSlot(0, mutated(save, Json::parse(donor), random));
            return player.continueFrom(save, 1);
    }
}

/// Counts in `saves` each notice that the game was saved, once.
std::string run(const std::string& save, const std::string& donor, int seed, int actions, bool fullDisk, int& saves) {
    bot::Player player(static_cast<std::uint64_t>(seed));
    SeededRandom random(static_cast<std::uint64_t>(seed));
    fillTheSlots(player, save, donor, seed, random);
    player.harness().storage.writable = !fullDisk;
    Stage& stage = player.harness().stage;
    std::vector<ClipPtr> before;
    ClipPtr notice;
    for (int action = 0, silence = 0; action < actions; ++action) {
        std::vector<ClipPtr> named;
        collectNamed(stage.root(), named);
        silence = named == before && !player.onField() ? silence + 1 : 0;
        if (silence > kLongestSilence) return "the screen has stopped answering";
        before = named;

        // Half the time the finger goes for something, and half the time anywhere, also off the screen.
        const Point anywhere{random.next() * 500 - 10, random.next() * 340 - 10};
        const ClipPtr& thing = named[static_cast<std::size_t>(random.below(static_cast<int>(named.size())))];
        const Point point = random.below(2) == 0 ? anywhere : thing->stageBounds().centre();
        const int kind = random.below(100);
        if (kind < 55) {
            player.tap(point);
        } else if (kind < 70) {
            stage.pointerDown(point);
        } else if (kind < 85) {
            stage.pointerMove(point);
        } else if (kind < 97) {
            stage.pointerUp(point);
        } else {
            player.setFocus(kind == 99);
        }
        player.wait(random.below(8) == 0 ? random.below(40) : random.below(3));
        if (std::string rule = brokenRule(player.state()); !rule.empty()) return rule;
        // Each saving shows a notice of its own. The storage in memory takes every write, unless the disk is to be
        // full, so one that says the game was not saved is the game refusing its own state.
        const auto notices = player.harness().shown("SAVECOMPLETE");
        if (!notices.empty() && std::exchange(notice, notices.front()) != notices.front()) {
            if (notice->currentLabel() != "saved") return "the game would not save: " + notice->currentLabel();
            ++saves;
        }
    }
    return stage.complaints().empty() ? "" : stage.complaints().front();
}

}  // namespace

bool taps(int count, const std::vector<std::string>& saves, bool fullDisk) {
    int faults = 0;
    int saved = 0;
    for (int seed = 0, left = count; left > 0; ++seed, left -= kActionsInARun) {
        const auto save = [&saves](int n) -> const std::string& {
            return saves[static_cast<std::size_t>(n) % saves.size()];
        };
        const std::string fault =
            run(save(seed), save(seed + 1), seed, std::min(left, kActionsInARun), fullDisk, saved);
        if (fault.empty()) continue;
        std::cout << "run " << seed << ": " << fault << '\n';
        ++faults;
    }
    std::cout << count << " pointer actions from " << saves.size() << " saves, which saved the game " << saved
              << " times: " << faults << " faults\n";
    return faults == 0;
}

}  // namespace rudi::soak

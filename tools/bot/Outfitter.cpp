/*
 * Works the game's menus by tapping named buttons, and reads the live game state to decide which
 * ones. An outfitting round opens the menu, lets each fighter learn, slot, change job and equip in
 * turn, and closes it again. What is wanted comes from the hero's role and what a piece is worth
 * from its score under that role. The references into the state are held across taps, so a
 * condition read after a tap sees what the tap did. Leaving a screen ends with the onlooker
 * settling the game, so that the next errand starts from a floor or the world map.
 */
#include "bot/Outfitter.h"

#include <algorithm>

#include "bot/Roles.h"
#include "screens/StatusMenu/MenuPages.h"

namespace rudi::bot {
namespace {

// The wait in ticks before a shop or smithy choice is confirmed; the jobs page gets twice as much,
// 24.
constexpr int kSlideTicks = 12;

// Rookie counts as open whatever its flag says, so a job list that ends in it has something to
// fall back on.
bool isOpen(const JobClass& job) {
    return job.jobAvailable || job.jobTitle == "Rookie";
}

/// The open job that teaches a skill, and the skill; or nulls.
std::pair<const JobClass*, const SkillClass*> teacherOf(const Catalogue& catalogue, std::string_view skillName) {
    for (const JobClass& job : catalogue.allJobArray) {
        for (const SkillClass* skill : job.jobSkillArray) {
            if (isOpen(job) && skill->skillName == skillName) return {&job, skill};
        }
    }
    // Nulls mean either that no job teaches the skill or that the job which does is still closed;
    // callers treat both alike.
    return {};
}

}  // namespace

void Outfitter::outfit() {
    openMenu();
    const GameState& state = player_.state();
    // The healer chooses first, as there are few books that heal.
    for (const std::size_t slot : {2U, 0U, 1U}) {
        const CharacterClass& hero = *player_.fighters()[slot];
        player_.tap(buttonNameOf(hero.charName));
        player_.look("member");
        // Learning comes before slotting so that a new skill can be slotted in the same visit. It
        // may also leave the hero in the job that taught the lesson, which the job loop below puts
        // right.
        if (state.skillsActive) learn(hero), slotSkills(hero);
        for (const std::string_view title : roleOf(hero).jobs) {
            // Each title in a role's list has to stand in the catalogue, as the job found is read
            // straight away.
            const auto job = std::find_if(state.catalogue.allJobArray.begin(), state.catalogue.allJobArray.end(),
                                          [title](const JobClass& j) { return j.jobTitle == title; });
            if (!isOpen(*job)) continue;
            // The first open job ends the search even while jobs cannot be changed, so a lesser
            // one is not tried in its place.
            if (player_.screens().statusMenu.jobChangeActive) takeJob(hero, *job);
            break;
        }
        wearBest(hero, "weaponSlot", *hero.charWeapon, state.weaponArray);
        wearBest(hero, "acc1Slot", *hero.acc[0], state.accessoryArray);
        wearBest(hero, "acc2Slot", *hero.acc[1], state.accessoryArray);
        if (state.magicActive) wearBest(hero, "bookSlot", *hero.book, state.bookArray);
        player_.tap("backButton");
    }
    closeMenu();
}

std::string Outfitter::save() {
    openMenu();
    for (const char* name : {"saveButton", "save1", "yesButton"}) {
        player_.tap(name);
        player_.wait();
        player_.look(name);
    }
    // The game writes no record that it would refuse to load, and says so.
    const std::string notice = player_.harness().shown("SAVECOMPLETE").at(0)->currentLabel();
    // This tap dismisses the notice, so its label has to be read before.
    player_.tap("SAVECOMPLETE");
    closeMenu();
    // Thrown only once the menu is closed, so a caller that catches it finds the game settled.
    if (notice != "saved") throw NotSaved("the game would not save: " + notice);
    // The key is that of slot 0 in `Player::putInSlot`, so the text can go straight back in
    // through `continueFrom`.
    return player_.harness().storage.texts.at("QelcurrentGameSave");
}

void Outfitter::chooseParty(const std::array<const char*, kFighterCount>& buttons) {
    player_.tap("PSBUTTON");
    for (const char* button : buttons) player_.tap(button);
    player_.look("partySelect");
    player_.tap("acceptButton");
    onlooker_.settle();
}

void Outfitter::shop() {
    const VendorClass& vendor = player_.screens().vendor;
    player_.waitFor("the shop", [&vendor] { return !vendor.view->children().empty(); });
    player_.look("shop-" + vendor.currentLevelName);
    for (const EquipClass& item : vendor.allEquipArray) {
        const auto helps = [&item](const CharacterClass* hero) {
            const Role& role = roleOf(*hero);
            // The item must beat the weaker of the two worn accessories by more than a fifth: with
            // 10 and 14 worn, 13 helps and 11 does not.
            return worthOf(item, role) > 1.2 * std::min(worthOf(*hero->acc[0], role), worthOf(*hero->acc[1], role));
        };
        const auto fighters = player_.fighters();
        if (item.isWeapon() || std::none_of(fighters.begin(), fighters.end(), helps)) continue;
        if (!player_.tryTap(item.equipMenuMC)) continue;
        player_.tap("buyButton");
        // `tryTap` does not wait, so without this pause a "yes" that is not yet in reach would be
        // answered with "no".
        player_.wait(kSlideTicks);
        player_.look("shop-confirm");
        if (!player_.tryTap("yes")) player_.tap("no");
    }
    player_.tap("cancelButton");
    onlooker_.settle();
}

void Outfitter::forge() {
    const BlacksmithClass& smith = player_.screens().blacksmith;
    player_.waitFor("the smithy", [&smith] { return !smith.view->children().empty(); });
    player_.look("smithy");
    for (const CharacterClass* hero : player_.fighters()) {
        const EquipClass& weapon = *hero->charWeapon;
        // A weapon at its top level, or too dear in money or quicksilver, is passed over; the
        // others go up by one level a visit.
        if (weapon.equipLevel >= weapon.equipMaxLevel || weapon.equipCost > smith.money ||
            weapon.equipQuicksilverCost > smith.quicksilver)
            continue;
        raise(weapon);
    }
    player_.tap("cancelButton");
    onlooker_.settle();
}

void Outfitter::forgeAll() {
    const BlacksmithClass& smith = player_.screens().blacksmith;
    player_.waitFor("the smithy", [&smith] { return !smith.view->children().empty(); });
    for (const EquipClass* weapon : smith.weaponArray) {
        // Counts from the level at the start and does not look at the cost: level 2 of 5 means
        // three raises. When one cannot be paid for, the tap that finds no button ends in `Stuck`.
        for (auto level = weapon->equipLevel; level < weapon->equipMaxLevel; ++level) raise(*weapon);
    }
    player_.tap("cancelButton");
    onlooker_.settle();
}

void Outfitter::raise(const EquipClass& weapon) {
    while (player_.tryTap("previousVendorPage")) player_.wait();
    // The list is only searched forwards, which is why it was first turned back to its first page.
    pickFromList(weapon.equipMenuMC, "nextVendorPage");
    player_.wait(kSlideTicks);
    player_.look("smithy-confirm");
    player_.tap("yes");
}

void Outfitter::openMenu() {
    player_.tap("StatusMB");
    player_.waitFor("the menu", [this] { return player_.sees("exitMenuButton"); });
    player_.look("menu");
}

void Outfitter::closeMenu() {
    player_.tap("exitMenuButton");
    onlooker_.settle();
}

/// Takes the role's lessons in order, and saves up for the first that is too dear.
void Outfitter::learn(const CharacterClass& hero) {
    for (const std::string_view name : roleOf(hero).lessons) {
        const auto [job, skill] = teacherOf(player_.state().catalogue, name);
        if (skill == nullptr || hero.hasLearned(*skill)) continue;
        // Returning instead of skipping keeps a cheaper, later lesson from eating up what is being
        // saved. A lesson from another job also ends the round while jobs cannot be changed.
        if (!hero.canLearn(*skill) || (job != hero.charJob && !player_.screens().statusMenu.jobChangeActive)) return;
        takeJob(hero, *job);
        player_.tap("skillsButton");
        player_.tap(skill->skillMenuButton);
        player_.look("skills");
        player_.tap("stLearnButton");
        player_.tap("backButton");
    }
}

void Outfitter::takeJob(const CharacterClass& hero, const JobClass& job) {
    // Compares addresses, so `job` must be the catalogue's own object and not a copy.
    if (hero.charJob == &job) return;
    player_.tap("jobsButton");
    player_.tap(buttonNameOf(job.jobTitle));
    player_.wait(2 * kSlideTicks);
    player_.look("jobs");
    player_.tap("assignJobButton");
}

void Outfitter::slotSkills(const CharacterClass& hero) {
    const auto& wanted = roleOf(hero).slots;
    const auto rank = [&wanted](const SkillClass* skill) {
        // A skill that is not wanted ranks behind the whole list: for the healer Rez is 0,
        // Medicate 1, DoubleSlash 2 and any other name 3.
        return std::find(wanted.begin(), wanted.end(), skill->skillName) - wanted.begin();
    };
    const auto better = [&rank](const SkillClass* a, const SkillClass* b) { return rank(a) < rank(b); };
    while (!hero.charActiveSkillList.empty()) {
        const SkillClass* best =
            *std::min_element(hero.charActiveSkillList.begin(), hero.charActiveSkillList.end(), better);
        const auto* const worst = std::max_element(hero.charSkill.begin(), hero.charSkill.end(), better);
        // Equal ranks stop the loop too; otherwise two unwanted skills could change places for
        // ever.
        if (!better(best, *worst)) return;
        player_.tap("skill" + std::to_string(worst - hero.charSkill.begin() + 1) + "Slot");
        pickFromList(best->skillMenuButton, "nextButton");
    }
}

template <class Item>
void Outfitter::wearBest(const CharacterClass& hero, std::string_view slot, const Item& worn,
                         const std::vector<Item*>& spare) {
    const Item* best = &worn;
    for (const Item* item : spare) {
        if (worthOf(*item, roleOf(hero)) > worthOf(*best, roleOf(hero))) best = item;
    }
    // Only a strictly higher worth replaces the worn piece, so a tie costs no taps.
    if (best == &worn) return;
    player_.tap(slot);
    player_.look(std::string(slot));
    pickFromList(best->equipMenuMC, "nextButton");
}

// Turns pages until the card can be tapped. If the next-page button is out of reach as well, `tap`
// gives up with `Stuck`.
void Outfitter::pickFromList(std::string_view card, std::string_view nextPage) {
    while (!player_.tryTap(card)) player_.tap(nextPage);
}

}  // namespace rudi::bot

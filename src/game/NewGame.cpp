/*
 * Fills a blank state with the opening chapter, belongings, catalogue flags and roster.
 * setUpNewGame sets the shared lists, then setUpCatalogue resets jobs, books and weapon levels,
 * and setUpMember applies one row of kStartingParty to each member. Members point into the
 * catalogue of the same state, so the two must live together.
 */
#include "game/NewGame.h"

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

using enum PartySlot;

// The rows of kStartingParty fill this by position, so reordering the fields would silently shift
// the numbers.
struct RawBonuses {
    double hp, pow, def, mind, res, speed;
};

struct StartingMember {
    PartySlot slot;  ///< those who have none join later
    double level;
    double nextLevelXP;
    double skillPoints;
    std::string_view job;
    RawBonuses raw;
    std::string_view weapon;
    std::array<std::string_view, 2> accessories;
    std::string_view book;
};

// clang-format off
constexpr StartingMember kStartingParty[kRosterSize] = {
  // slot      level next  SP   job         hp  pow def mind res speed
    {char1,    1,    30,   100, "Rookie",  {10, 1,  0,  0,   0,  0},    // Kestro
     "Scimitar", {"redRing", "frogFoot"}, "jupiter"},
    {char2,    1,    30,   100, "Rookie",  {10, 0,  0,  1,   0,  0},    // Ilvane
     "Sword", {"yarnBall", "brokenBone"}, "mars"},
    {char3,    1,    30,   100, "Rookie",  {10, 0,  1,  0,   0,  0},    // Rizevira
     "Hatchet", {"wristGuard", "familyCrest"}, "venus"},
    {inactive, 9,    325,  375, "Rookie",  {0,  6,  2,  4,   6,  2},    // Lulu
     "Scythe", {"apprenticeCharm", "bloodyGloves"}, "mercury"},
    {inactive, 19,   1120, 600, "Bandito", {20, 12, 5,  12,  5,  0},    // Billix
     "Cutlass", {"pirateBracers", "iguanaFoot"}, "pluto"},
    {inactive, 24,   2800, 666, "Rookie",  {40, 28, 5,  0,   0,  0},    // Vondermeat
     "Mace", {"glowStone", "handwraps"}, "orion"},
    {inactive, 30,   3500, 900, "Sage",    {25, 0,  0,  20,  15, 0},    // Spirit Princess
     "Cane", {"boneCrown", "spiritRing"}, "gemini"},
};
// clang-format on

constexpr std::string_view kWeaponsAtLevelTwo[] = {"Cutlass", "Scythe", "Mace", "Spear", "Egg"};
// Jupiter, mars and venus belong to the three members who start in the line-up; the other three go
// into the party's own book list. Books of later members stay unavailable until their owner joins.
constexpr std::string_view kStartingBooks[] = {"jupiter", "mars", "saturn", "neptune", "venus", "terra"};
constexpr std::size_t kChestFlagCount = 230;

void setUpCatalogue(Catalogue& catalogue) {
    // Each flag is written either way, so an earlier true does not survive.
    for (JobClass& job : catalogue.allJobArray) job.jobAvailable = job.jobTitle == "Rookie";
    for (BookClass& book : catalogue.allBookArray) book.bookAvailable = isListed(kStartingBooks, book.bookName);
    for (EquipClass& weapon : catalogue.allEquipArray) {
        if (!weapon.levelIsSaved) continue;
        // The family decides, not the single weapon: the Mace family starts at level 2, the Sword
        // family at 1. The handler runs after the level is set.
        weapon.equipLevel = isListed(kWeaponsAtLevelTwo, weapon.equipFamily) ? 2 : 1;
        weapon.equipSetHandler();
    }
}

void setUpMember(CharacterClass& member, const StartingMember& start, Catalogue& catalogue) {
    member.charActiveStatus = start.slot;
    // Having a slot means having joined, so the first three rows are available and the rest wait
    // for the story.
    member.charAvailable = start.slot != inactive;
    member.charLevel = start.level;
    member.nextLevelXP = start.nextLevelXP;
    member.currentSP = start.skillPoints;
    member.charJob = &catalogue.job(start.job);
    member.charRawHP = start.raw.hp;
    member.charRawPow = start.raw.pow;
    member.charRawDef = start.raw.def;
    member.charRawMind = start.raw.mind;
    member.charRawRes = start.raw.res;
    member.charRawSpeed = start.raw.speed;
    member.charWeapon = &catalogue.weapon(start.weapon);
    member.acc = {&catalogue.accessory(start.accessories[0]), &catalogue.accessory(start.accessories[1])};
    member.book = &catalogue.book(start.book);
    // Level, job, raw bonuses and equipment must be in place before the statistics are worked out,
    // and healing comes after them.
    member.setCharacterStats();
    member.heal();
}

}  // namespace

// Money, keys and each member's current experience are not written here, so the state has to be
// blank beforehand.
void setUpNewGame(GameState& state) {
    Catalogue& catalogue = state.catalogue;
    state.gameChapter = 1;
    state.weaponArray = {&catalogue.weapon("Wand")};
    state.accessoryArray = {&catalogue.accessory("magicPill")};
    state.bookArray = {&catalogue.book("saturn"), &catalogue.book("neptune"), &catalogue.book("terra")};
    // RecordReader::questStates refuses a list shorter than this.
    state.questStatusArray.assign(kQuestSlotCount, QuestStatus::Inactive);
    state.treasureCheckList.assign(kChestFlagCount, false);

    // The weapons first: a member's statistics count the weapon's.
    setUpCatalogue(catalogue);
    // Rows and roster are matched by index alone, so both must keep the same order.
    for (std::size_t i = 0; i < kRosterSize; ++i) setUpMember(state.party.charRoster[i], kStartingParty[i], catalogue);
}

}  // namespace rudi

/*
 * Lists the quests in one table, which `QuestClass` searches by floor and then works through talk
 * by talk. No two rows share a floor, so the floor alone picks the quest. Rows are linked by item
 * names: what one hands on as `additionalQuestItem`, another can ask for as `startNeed` or
 * `requirement`. Thus quest 1 hands on "brother1", which quest 29 needs to start, and so on up to
 * "brother4" for quest 32, while quest 2 hands on the "PotentBrew" that quest 22 takes. Names are
 * compared as text, so a new spelling has to be carried to each place that uses it.
 */
#include "screens/Quest/QuestBook.h"

namespace rudi {

// The table is built on the first call and lasts until the program ends, so a pointer to a row may
// be kept, as `currentQuest` is. `index` is not the row's position: 20 is skipped, so the row at
// position 20 has index 21. An index must be unique and within `QuestStatusArray`, where a checked
// `at` throws for one beyond the end. `requirement` needs at least one name, because `milestoneOf`
// reads the first, and a `stats` quest must name a row of `kMilestones` or it can't be fulfilled.
// Fields left out keep their defaults.
std::span<const Quest> allQuests() {
    using enum QuestType;
    using enum RewardType;
    // clang-format off
    static const Quest quests[] = {
        {.index = 0, .floor = "deepForest", .name = "unlockTheRock", .portrait = "PortraitGuru1",
         .type = boss, .requirement = {"giantFeralFly", "giantBeetle", "giantSpider"},
         .reward = {.type = accessory, .itemIndex = 38, .SP = 25, .money = 350, .key = "forestKey1", .icon2 = "QMCforestKey"}},  // BloodStone
        {.index = 1, .floor = "villageInnSecondFloor", .name = "MyMapIsGone", .portrait = "PortraitNPC2",
         .type = questItem, .requirement = {"LostMap"}, .additionalQuestItem = "brother1",
         .reward = {.type = accessory, .itemIndex = 56, .SP = 15, .money = 500}},  // BrassCoin
        {.index = 2, .floor = "wretchedVille", .name = "Brewmaster", .portrait = "PortraitBrewmaster",
         .type = questItem, .requirement = {"SoggyBarley"}, .additionalQuestItem = "PotentBrew",
         .reward = {.type = quicksilver, .SP = 150, .money = 8500, .icon2 = "QMCpotentBrew"}},
        {.index = 3, .floor = "islandInside", .name = "kill that stone Guardian!", .portrait = "PortraitGuru3",
         .type = boss, .requirement = {"stoneGuardian"},
         .reward = {.type = jobAncient, .SP = 60, .money = 900, .key = "chiefsInvitation", .icon2 = "QMCregentsInvite"}},
        {.index = 4, .floor = "islandChiefsQuarters", .name = "Alexandria", .portrait = "PortraitRegentDaughter",
         .type = questItem, .requirement = {"EmpressPendant"}, .startNeed = "scytheIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 7}},  // Scythe
        {.index = 5, .floor = "islandOutside", .name = "AShadyDeal", .portrait = "PortraitNPC7",
         .type = questItem, .requirement = {"TinyRuby"},
         .reward = {.type = money, .SP = 25, .money = 1500, .key = "goldenTicket", .icon2 = "GOLDKEY"}},
        {.index = 6, .floor = "mountainFrostCave", .name = "Cassiopeia", .portrait = "PortraitStargazer",
         .type = questItem, .requirement = {"FallenStarFragment"},
         .reward = {.type = cassiopeia, .itemIndex = 8, .SP = 25, .money = 1500}},  // CassiopeiaBook
        {.index = 7, .floor = "prisonMainFloor", .name = "Andromeda", .portrait = "PortraitSoldier1",
         .type = questItem, .requirement = {"RaggedBook"},
         .reward = {.type = andromeda, .itemIndex = 9, .SP = 25, .money = 1500}},  // AndromedaBook
        {.index = 8, .floor = "mesaValleyTown", .name = "Cepheus", .portrait = "PortraitNPC1",
         .type = questItem, .requirement = {"SoldierBadge"},
         .reward = {.type = cepheus, .itemIndex = 10, .SP = 25, .money = 1500}},  // CepheusBook
        {.index = 9, .floor = "towerAscent", .name = "Helo", .portrait = "PortraitNPCM10",
         .type = questItem, .requirement = {"PureSoul"},
         .reward = {.type = helo, .itemIndex = 11, .SP = 25, .money = 1500}},  // HeloBook
        {.index = 10, .floor = "sewerMaze", .name = "MyPoorWife!", .portrait = "PortraitNPCM3",
         .type = questItem, .requirement = {"DeadRat"},
         .reward = {.type = quicksilver, .SP = 25, .money = 1500, .key = "BasementKey1", .icon2 = "KEYBASEMENT"}},
        {.index = 11, .floor = "deepRuins", .name = "TheBlackRaven", .portrait = "PortraitRook",
         .type = questItem, .requirement = {"RavenStatue"}, .startNeed = "axeIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 4}},  // Axe
        {.index = 12, .floor = "clifftownPeak", .name = "Goremon", .portrait = "PortraitCaptain",
         .type = boss, .requirement = {"octowhaleBrain"}, .startNeed = "spearIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 11}},  // Spear
        {.index = 13, .floor = "sandLandBeach", .name = "Balen", .portrait = "PortraitExaminer",
         .type = boss, .requirement = {"demonPrince"}, .startNeed = "wandIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 6}},  // Wand
        {.index = 14, .floor = "towerThroneRoom", .name = "Faith", .portrait = "PortraitKing",
         .type = boss, .requirement = {"cypherDragon", "ozDragon", "caveLurker"},
         .reward = {.type = ultimateWeapon, .itemIndex = 61, .key = "kingsKey", .icon2 = "KEYKING"}},  // RoyalBlade
        {.index = 15, .floor = "cabinOutside", .name = "TheOath", .portrait = "PortraitOz",
         .type = questItem, .requirement = {"ChildsLetter"}, .startNeed = "swordIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 0}},  // Sword
        {.index = 16, .floor = "alexandriaMainFloor", .name = "ForMyBrother", .portrait = "PortraitNPC1",
         .type = boss, .requirement = {"creeper"}, .startNeed = "scimitarIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 1}},  // Scimitar
        {.index = 17, .floor = "checkpointInterior", .name = "QueenOfTheSea", .portrait = "PortraitJib",
         .type = questItem, .requirement = {"TheQueensPearl"}, .startNeed = "cutlassIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 8}},  // Cutlass
        {.index = 18, .floor = "darkAbyss", .name = "CurseOfTheDarkness", .portrait = "PortraitMonsterChief",
         .type = boss, .requirement = {"shade"}, .startNeed = "daggerIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 3}},  // Dagger
        {.index = 19, .floor = "darkRiverbank", .name = "QuicksilverFiller", .portrait = "PortraitNPCM8",
         .type = boss, .requirement = {"riverGuardian"},
         .reward = {.type = quicksilver, .SP = 50, .money = 3400}},
        {.index = 21, .floor = "monsterTownInterior", .name = "IntoThePit", .portrait = "PortraitNPCM1",
         .type = boss, .requirement = {"vile"}, .startNeed = "maceIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 9}},  // Mace
        {.index = 22, .floor = "monsterTown", .name = "KeyOfDarkness", .portrait = "PortraitNPCM2",
         .type = questItem, .requirement = {"PotentBrew"},
         .reward = {.type = quicksilver, .SP = 75, .money = 2500, .key = "abyssKey", .icon2 = "KEYDARKABYSS"}},
        {.index = 23, .floor = "cabinInterior", .name = "TheChangeling", .portrait = "PortraitGuru2",
         .type = boss, .requirement = {"fatSpirit1", "fatSpirit2", "fatSpirit3", "fatSpirit4"},
         .reward = {.type = jobAnimalgus, .SP = 100}},
        {.index = 24, .floor = "forestCave", .name = "TheCurse", .portrait = "PortraitFFW",
         .type = boss, .requirement = {"theBeast"}, .startNeed = "netherwhereIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 87}},  // Netherwhere
        {.index = 25, .floor = "villageInn", .name = "QuicksilverFiller2", .portrait = "PortraitNPC3",
         .type = questItem, .requirement = {"Goo"},
         .reward = {.type = quicksilver, .SP = 30, .money = 2000}},
        {.index = 26, .floor = "villageSquare", .name = "SkullAndBones", .portrait = "PortraitNPCM5",
         .type = boss, .requirement = {"voodoo1"}, .additionalQuestItem = "mask1",
         .reward = {.type = weapon, .itemIndex = 88, .SP = 30, .money = 1000}},  // Egg
        {.index = 27, .floor = "grottoEntrance", .name = "SkullAndBones2", .portrait = "PortraitNPCM6",
         .type = boss, .requirement = {"voodoo2"}, .startNeed = "mask1", .additionalQuestItem = "mask2",
         .reward = {.type = accessory, .itemIndex = 89, .SP = 50, .money = 3000}},  // VoodooCharm
        {.index = 28, .floor = "lowLevelCave", .name = "SkullAndBones3", .portrait = "PortraitNPCM7",
         .type = boss, .requirement = {"voodoo3"}, .startNeed = "eggIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 88}},  // Egg
        {.index = 29, .floor = "seasideMain", .name = "MyMapIsGone2", .portrait = "PortraitBertram",
         .type = questItem, .requirement = {"ForgottenMap"}, .startNeed = "brother1", .additionalQuestItem = "brother2",
         .reward = {.type = quicksilver, .SP = 30, .money = 2000}},
        {.index = 30, .floor = "clifftownMain", .name = "MyMapIsGone3", .portrait = "PortraitCuthbert",
         .type = questItem, .requirement = {"DamagedMap"}, .startNeed = "brother2", .additionalQuestItem = "brother3",
         .reward = {.type = quicksilver, .SP = 35, .money = 3000}},
        {.index = 31, .floor = "checkpointBase", .name = "MyMapIsGone4", .portrait = "PortraitDesmond",
         .type = questItem, .requirement = {"BurnedMap"}, .startNeed = "brother3", .additionalQuestItem = "brother4",
         .reward = {.type = quicksilver, .SP = 50, .money = 5000}},
        {.index = 32, .floor = "octowhaleGut", .name = "MyMapIsGone5", .portrait = "PortraitEdmund",
         .type = questItem, .requirement = {"CursedMap"}, .startNeed = "brother4",
         .reward = {.type = quicksilver, .SP = 50, .money = 5000, .key = "secretGrottoKey1", .icon2 = "KEYSUPERGROTTO"}},
        {.index = 33, .floor = "alexandriaEntrance", .name = "TheTruthOfTheWraith", .portrait = "PortraitGuru1",
         .type = boss, .requirement = {"wraithKnight"},
         .reward = {.type = jobWraithKnight, .SP = 100}},
        {.index = 34, .floor = "ruinsMain", .name = "TheTruthBehindLogan", .portrait = "PortraitLoganSon",
         .type = stats, .requirement = {"fightKills"}, .startNeed = "knifeIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 104}},  // Knife
        {.index = 35, .floor = "seasideFishery", .name = "BeingABandit", .portrait = "PortraitGuru2",
         .type = boss, .requirement = {"Billix"},
         .reward = {.type = jobBandito, .SP = 35}},
        {.index = 36, .floor = "fortessExterior", .name = "BodyAndSoulForever", .portrait = "PortraitCaneCollector",
         .type = stats, .requirement = {"magicKills"}, .startNeed = "caneIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 105}},  // Cane
        {.index = 37, .floor = "windingMountainPath", .name = "ThePillarOfLife", .portrait = "PortraitNPCtree",
         .type = stats, .requirement = {"comboKills"}, .startNeed = "staffIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 5}},  // Staff
        {.index = 38, .floor = "superGrottoEntrance", .name = "BeaumontsLegend", .portrait = "PortraitBeaumontSister",
         .type = stats, .requirement = {"victories"}, .startNeed = "beaumontIsReady",
         .reward = {.type = ultimateWeapon, .itemIndex = 107}},  // Beaumont
    };
    // clang-format on
    return quests;
}

}  // namespace rudi

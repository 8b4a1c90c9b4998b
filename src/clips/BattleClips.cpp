/*
 * Holds two constant tables, one for heroes and one for monsters, that pair the class name of a
 * fighting clip with the layout of its timeline, and looks names up in them. A layout is two
 * strings, a shape of script letters and a list of segment names. The n-th name is ended by the
 * n-th letter that stops or jumps, so P, B+ and B- take no name. Patterns that more than one class
 * shares have a constant, and the other rows spell theirs out. The strings are plain data until
 * layOut reads them: a row whose counts differ still compiles, and layOut throws on it.
 */
#include "clips/BattleClips.h"

#include <algorithm>

namespace rudi {
namespace {

// Blood belongs to the blow: it shows beside the attacker, where its target stands. A monster that never strikes
// sheds its blood as it falls.

// clang-format off
constexpr std::string_view kHeroOrder = "fight idle jump magic dead hit victory charge out in combo skill1 skill2";
/// These shapes are one plain return short, so the recoil runs on into the rest.
constexpr std::string_view kHeavyOrder = "fight jump - hit+idle dead magic victory charge combo out in skill1 skill2";

constexpr TimelineLayout kHero{"P B+ S I S I S I S I S S S S S", kHeroOrder};
constexpr TimelineLayout kHeroRestsAfterLeap{"P B+ S I I I S I S I S S S S S", kHeroOrder};
// Here fight ends in I, on frame 25, and jump in S. Since frame 25 now jumps away, the fightEnd
// cue, which would fall on it, moves to 24.
constexpr TimelineLayout kHeroRestsAfterBlow{"P B+ I I S I S I S I S S S S S", kHeroOrder};
// Without P and B+ the blow sheds no blood and frame 1 carries no script. With open frames these
// two letters do not affect the lengths, so the labels fall where kHero puts them.
constexpr TimelineLayout kHeroBloodless{"S I S I S I S I S S S S S", kHeroOrder};
// Differs from kHero in one pair: hit comes before dead in the names, and the fifth and sixth
// endings are I S instead of S I. Both strings have to change together, or hit would stop and dead
// would return to idle.
constexpr TimelineLayout kKestro{"P B+ S I S I I S S I S S S S S",
    "fight idle jump magic hit dead victory charge out in combo skill1 skill2"};
// The endings and the blood are all fixed, so spare frames are left before a label and the motion
// keeps its pace. Fight has the frames 122 to 161 and its beat on 152, 12 frames after the label,
// so fightStart lands on 140. Jump needs 24 frames before its end on 121 and starts on 97. Idle is
// the exception: it starts at once on 1 and is stretched to 84. The "-" is the single frame 85.
constexpr TimelineLayout kSpiritPrincess{
    "I:84 S:85 S:121 B-:152 S:161 I:181 S:269 I:317 I:362 S:413 S:463 S:500 S:507 S:514 S:580",
    "idle - jump fight hit dead magic charge victory combo skill1 out in skill2"};

// A row has to spell the class exactly, down to the 2 at the end of ExecutionerLuluAnimSet2. One
// ending can be fixed alone: in ExecutionerIlvaneAnimSet I:130 pins the end of jump, which then
// starts on 106 instead of 75, and the open segments behind it move along, with magic on 131 to
// 163. In VondermeatBasicAnimSet IS:71 ends jump, which starts on 47; then "-" takes 72, hit 73 to
// 89 and idle 90 to 138.
constexpr BattleClip kHeroClips[] = {
    {"KestroBasicAnimSet",           kKestro},
    {"IlvaneBasicAnimSet",           {"S:24 P:25 B+:44 S:48 I:91 S:109 I:118 R:160 S:212 I:242 S:322 I:372 S:378 S:385 S:435 S:505 S:570",
                                      "- fight idle jump reset magic dead hit victory charge out in combo skill1 skill2"}},
    {"RizeviraBasicAnimSet",         {"P:1 B+:20 S:28 IS:88 S:118 I:188 S:265 I:286 S:311 I:361 S:419 S:425 S:432 S:463 S:515",
                                      kHeavyOrder}},
    {"LuluBasicAnimSet",             kHeroRestsAfterLeap},
    {"BillixBasicAnimSet",           kHeroRestsAfterLeap},
    {"VondermeatBasicAnimSet",       {"P B+ S IS:71 S I S I S I S S S S S", kHeavyOrder}},
    {"SpiritPrincessRookie",         kSpiritPrincess},

    {"StriderKestroAnimSet",         kHero},
    {"StriderIlvaneAnimSet",         kHero},
    {"StriderRizeviraAnimSet",       kHero},
    {"StriderLuluAnimSet",           kHero},
    {"StriderBillixAnimSet",         kHero},
    {"StriderVondermeatAnimSet",     kHero},
    {"SpiritPrincessStrider",        kSpiritPrincess},

    {"MedicKestroAnimSet",           {"P:1 B+:16 S:27 I:75 S:105 I:155 S:220 I:238 S:303 I:355 S:362 S:369 S:394 S:477 S:529",
                                      kHeroOrder}},
    {"MedicIlvaneAnimSet",           kHero},
    {"MedicRizeviraAnimSet",         kHero},
    {"MedicLuluAnimSet",             kHero},
    {"MedicBillixAnimSet",           kHero},
    {"MedicVondermeatAnimSet",       kHero},
    {"SpiritPrincessMedic",          kSpiritPrincess},

    {"SageKestroAnimSet",            kHero},
    {"SageIlvaneAnimSet",            kHero},
    {"SageRizeviraAnimSet",          kHero},
    {"SageLuluAnimSet",              kHero},
    {"SageBillixAnimSet",            kHero},
    {"SageVondermeatAnimSet",        kHero},
    {"SpiritPrincessSage",           kSpiritPrincess},

    {"ExecutionerKestroAnimSet",     {"P:1 B+:22 S:50 I:115 I:139 I:199 S:281 I:301 S:321 I:375 S:381 S:388 S:435 S:510 S:575",
                                      kHeroOrder}},
    {"ExecutionerIlvaneAnimSet",     {"P B+ S I I:130 I S I S I S S S S S", kHeroOrder}},
    {"ExecutionerRizeviraAnimSet",   kHeroRestsAfterLeap},
    {"ExecutionerLuluAnimSet2",      kHeroRestsAfterLeap},
    {"ExecutionerBillixAnimSet",     kHeroRestsAfterLeap},
    {"ExecutionerVondermeatAnimSet", kHeroRestsAfterLeap},
    {"SpiritPrincessExecutioner",    kSpiritPrincess},

    {"AncientKestroAnimSet",         kHeroRestsAfterLeap},
    {"AncientIlvaneAnimSet",         kHeroRestsAfterLeap},
    {"AncientRizeviraAnimSet",       kHeroRestsAfterLeap},
    {"AncientLuluAnimSet",           kHeroRestsAfterLeap},
    {"AncientBillixAnimSet",         {"P:1 B+:28 S:51 I:117 I:147 I:205 S:218 I:243 S:284 I:345 S:351 S:357 S:407 S:471 S:546",
                                      "fight idle jump magic victory hit dead charge out in combo skill1 skill2"}},
    {"AncientVondermeatAnimSet",     kHeroRestsAfterLeap},
    {"SpiritPrincessAncient",        kSpiritPrincess},

    {"OverlordKestroAnimSet",        kHero},
    {"OverlordIlvaneAnimSet",        kHero},
    {"OverlordRizeviraAnimSet",      kHero},
    {"OverlordLuluAnimSet",          kHero},
    {"OverlordBillixAnimSet",        kHero},
    {"OverlordVondermeatAnimSet",    kHero},
    {"SpiritPrincessOverlord",       kSpiritPrincess},

    {"WraithKnightKestroAnimSet",    kHeroBloodless},
    {"WraithKnightIlvaneAnimSet",    kHeroBloodless},
    {"WraithKnightRizeviraAnimSet",  kHeroBloodless},
    {"WraithKnightLuluAnimSet",      kHeroBloodless},
    {"WraithKnightBillixAnimSet",    kHeroBloodless},
    {"WraithKnightVondermeatAnimSet", kHeroBloodless},
    {"SpiritPrincessWraithKnight",   kSpiritPrincess},

    {"AnimalgusKestroAnimSet",       {"P:1 B+:38 I:53 I:103 S:127 I:208 S:281 I:301 S:353 I:409 S:416 S:423 S:495 S:583 S:641",
                                      kHeroOrder}},
    {"AnimalgusIlvaneAnimSet",       kHeroRestsAfterBlow},
    {"AnimalgusRizeviraAnimSet",     kHeroRestsAfterBlow},
    {"AnimalgusLuluAnimSet",         kHeroRestsAfterBlow},
    {"AnimalgusBillixAnimSet",       kHeroRestsAfterBlow},
    {"AnimalgusVondermeatAnimSet",   kHeroRestsAfterBlow},
    {"SpiritPrincessAnimalgus",      kSpiritPrincess},

    {"BanditoKestroAnimSet",         kKestro},
    {"BanditoIlvaneAnimSet",         kHeroRestsAfterLeap},
    {"BanditoRizeviraAnimSet",       {"P B+ S IS:88 S I S I S I S S S S S", kHeavyOrder}},
    {"BanditoLuluAnimSet",           kHeroRestsAfterLeap},
    {"BanditoBillixAnimSet",         kHeroRestsAfterLeap},
    {"BanditoVondermeatAnimSet",     {"P B+ S IS:74 S I S I S I S S S S S", kHeavyOrder}},
    {"BanditoSpiritPrincessAnimSet", kSpiritPrincess},
};

// The "-" needs an ending of its own in the shape. It adds a frame but no label: with open frames
// idle ends on 49, "-" is 50 and jump starts on 51.
constexpr std::string_view kFighterOrder = "idle - jump fight hit dead";
// Magic comes last, so the six segments before it keep the frames they have in kFighterOrder when
// the shape starts alike.
constexpr std::string_view kCasterOrder = "idle - jump fight hit dead magic";
// Nine names need nine endings in the shape, and B- does not count as one.
constexpr std::string_view kFullOrder = "idle - jump fight hit dead magic special all";
// There is no jump, and fight comes last, so the blood script stands just before the final ending
// in the shapes used with this order.
constexpr std::string_view kRootedOrder = "idle - special hit dead all magic fight";

// Idle covers 1 to 49, "-" 50, jump 51 to 75 and fight 76 to 100, where B- falls on the beat, 88.
// Hit runs from 101 to 117 and returns to idle, and dead runs from 118 to 146 and stops.
constexpr TimelineLayout kFighter{"I S S B- S I S", kFighterOrder};
/// A fighter that also casts, with no script to spare: the spell runs on into the rest.
constexpr TimelineLayout kCastingFighter{"I S S B- S I S", "magic+idle - jump fight hit dead"};
// The letters of kFighter with fixed frames. Idle is squeezed to end on 46 instead of 49. Fight
// has 79 to 103 and its beat on 96, so its label moves to 84. Dead has 125 to 184 but needs only
// 28 frames before its end, so it starts on 156.
constexpr TimelineLayout kThug{"I:46 S:47 S:78 B-:96 S:103 I:124 S:184", kFighterOrder};
constexpr TimelineLayout kCaster{"I S S B- S I S I", kCasterOrder};
// With no "-" after idle, jump starts on 50, one frame earlier than in kFighter. The beat of
// fight, on 87, still places the fightHit cue, but no script runs there.
constexpr TimelineLayout kBloodless{"I S S I S I S S", "idle jump fight hit dead magic special all"};
constexpr TimelineLayout kCasterOnAll{"I S S B- S I S I I", "idle - jump fight hit dead magic all"};
// Special comes last and stops. Soldier5 has the same names but a shape of its own, because its
// special returns to idle.
constexpr TimelineLayout kCasterWithSpecial{"I S S B- S I S I S", "idle - jump fight hit dead magic special"};
// Special covers 180 to 212 and all 213 to 249, and both stop.
constexpr TimelineLayout kDemon{"I S S B- S I S I S S", kFullOrder};
// Fight is the last name, so the blood belongs to the last stretch: fight starts on 200, B- falls
// on 212 and S on 224. Besides idle, hit on 100 and magic on 199 return to rest.
constexpr TimelineLayout kEgg{"I S S I S S I B- S", kRootedOrder};

// In BossCreeper a P on 290 opens the last stretch, so fight starts right there, though its blood
// on 315 would allow a label on 303; the motion ends on 327 and the clip stops on 336. In
// BOSSvonDerMeat all ends in D on 168, which plays on from deadStart on 169, and dead is squeezed
// into 169 to 196, one frame short of its usual length. Case counts in a lookup, so the capitals
// of that name matter.
constexpr BattleClip kMonsterClips[] = {
    {"Balrog1",                      {"I:74 S:75 S:101 B-:133 S:153 I:175 S:235 I:300", kCasterOrder}},
    {"BalrogGuardian",               {"I:75 S:100 B-:132 S:152 I:174 S:234 I:299", "idle jump fight hit dead magic"}},
    {"Bandit1",                      kThug},
    {"Bandit2",                      kCaster},
    {"BigThug1",                     kFighter},
    {"BigThug2",                     kFighter},
    {"BillixMob1",                   kCaster},
    {"Blob1",                        kCastingFighter},
    {"Blob2",                        kCastingFighter},
    {"Blob3",                        kCastingFighter},
    {"BossBeast1",                   kBloodless},
    {"BossBeetle1",                  kFighter},
    {"BossCaveLurker",               kBloodless},
    {"BossChimericInsect1",          {"I S S B- S I S S", "idle - jump fight hit dead all"}},
    {"BossCreeper",                  {"I:81 S:82 S:129 I:149 S:196 S:242 I:289 P:290 B+:315 S:336", kRootedOrder}},
    {"BossCroctoWhale",              kBloodless},
    {"BossCuddles",                  kBloodless},
    {"BossCypherDragon",             {"I S S I S S I:419 P:420 B+:436 S:455", kRootedOrder}},
    {"BossDemonPrince1",             kCasterOnAll},
    {"BossExecutioner",              {"I S S B- S I S S S", "idle - jump fight hit dead special all"}},
    {"BossFeralFly1",                kCaster},
    {"BossFeralFlyBrother",          {"I S S B- S I I S I", "idle - jump fight hit magic dead special"}},
    {"BossGeneral1",                 {"P:1 B+:15 S:25 I:55 S:79 S:135 I:158 S:208 I:280",
                                      "fight idle jump dead hit all magic"}},
    {"BossIceGigant1",               kCaster},
    {"BossMamaSlug",                 kBloodless},
    {"BossOctoBrain",                kBloodless},
    {"BossOzDragon",                 kBloodless},
    {"BossQueen",                    {"P B+:18 S:30 I S I S I S", "fight idle jump hit dead magic all"}},
    {"BossRelic1",                   {"I S S I I S I B- S", "idle - special hit magic dead all fight"}},
    {"BossRiverGuardian",            kBloodless},
    {"BossShade1",                   kBloodless},
    {"BossSpider1",                  kFighter},
    {"BossSpider2",                  kFighter},
    {"BossStomachWorm",              kBloodless},
    {"BossStoneFist1",               kFighter},
    {"BossStoneGuardian1",           kBloodless},
    {"BossTevla1",                   kDemon},
    {"BossTheWitch1",                kBloodless},
    {"BossVargosh1",                 kDemon},
    {"BossVile",                     {"I S S B- S I I S S", "idle - jump fight hit magic dead all"}},
    {"BOSSvonDerMeat",               {"I:46 S:47 S:78 B-:89 S:101 I:122 D:168 S:196",
                                      "idle - jump fight hit all dead"}},
    {"BossWarden1",                  kCasterOnAll},
    {"Chimera1",                     kCaster},
    {"CreeperClaw1",                 {"I:89 S:90 B-:130 S:139 I:164 S:183 I:232 P:233 S:281",
                                      "idle - fight hit dead magic special"}},
    {"CypherDragonClaw1",            kBloodless},
    {"FeralFly1",                    {"I:59 S:60 S:85 B-:111 S:115 I:128 I:194 S:236",
                                      "idle - jump fight hit magic dead"}},
    {"GiantSpirit1",                 kBloodless},
    {"GiantSpirit2",                 kBloodless},
    {"GiantSpirit3",                 kBloodless},
    {"GiantSpirit4",                 kBloodless},
    {"HornedBeetle1",                kFighter},
    {"JaggedBeetle1",                kFighter},
    {"MegaBlob1",                    {"I:46 S:47 S:77 B-:85 S:107 I:137 S:203 I:269 S:299 S:300 S:329",
                                      "idle - jump fight hit dead magic special - all"}},
    {"MonsterSoldier1",              kCaster},
    {"PortalThing1",                 {"I S B- S I S I", "idle - dead hit all magic"}},
    {"Prisoner1",                    kCaster},
    {"Robotron1",                    kCaster},
    {"Robotron2",                    kCaster},
    {"Robotron3",                    kFighter},
    {"RockBeetle1",                  kFighter},
    {"SandWorm1",                    kBloodless},
    {"Scorpion1",                    kFighter},
    {"Scorpion2",                    kFighter},
    {"Seraphim1",                    {"I:84 S:85 S:121 B-:152 S:161 I:181 S I S",
                                      "idle - jump fight hit dead magic all"}},
    {"ShadowSoldier1",               kCaster},
    {"SkullSoldier1",                kCaster},
    {"Slug1",                        kCaster},
    {"Snail1",                       kCaster},
    {"Soldier1",                     kCaster},
    {"Soldier2",                     kCaster},
    {"Soldier4",                     kCaster},
    {"Soldier5",                     {"I S S B- S I S I I", "idle - jump fight hit dead magic special"}},
    {"Soldier6",                     kCaster},
    {"Soldier7",                     kCasterOnAll},
    {"Soldier8",                     kCasterWithSpecial},
    {"SoldierBig1",                  kFighter},
    {"SpecialTentacle",              {"I S B- S I S", "idle - dead hit special"}},
    {"SpecialTentacle2",             {"I:46 S:47 B- S I S I I", "idle - dead hit special magic all"}},
    {"Spider1",                      kFighter},
    {"SpiderBitch1",                 {"I S S B- S I I S", "idle - jump fight hit magic dead"}},
    {"SpiderMinion",                 kCaster},
    {"Spirit1",                      kBloodless},
    {"Spirit2",                      kBloodless},
    {"Spirit3",                      kBloodless},
    {"Spirit4",                      kBloodless},
    {"Spirit5",                      kBloodless},
    {"Spirit6",                      kBloodless},
    {"SuperTevlaEggBottom",          kEgg},
    {"SuperTevlaEggTop",             kEgg},
    {"SuperTevlaHead",               {"I:79 S:80 S:130 I:155 S:185 S:263 B-:279 S:293",
                                      "idle - special hit dead all fight"}},
    {"SuperTevlaSpore",              kBloodless},
    {"Thug1",                        kThug},
    {"Thug1v2",                      kThug},
    {"Thug2",                        kThug},
    {"Thug2v2",                      kThug},
    {"Thug3",                        kCaster},
    {"Thug3v2",                      kCaster},
    {"ThugDemon1",                   kCaster},
    {"ThugMutant1",                  kCasterWithSpecial},
    {"ThugSkeleton1",                kCaster},
    {"VoodooBigGuy1",                {"I S S B- S I S S I", "idle - jump fight hit dead all magic"}},
    {"VoodooSoldier1",               kCaster},
    {"VoodooThug1",                  kCaster},
    {"Wolf1",                        kFighter},
    {"Wolf2",                        kFighter},
    {"Wolf3",                        kCaster},
    {"WraithKnight1",                kCasterOnAll},
    {"Yeti1",                        kCaster},
};
// clang-format on

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it, or
// pointers into it.
std::span<const BattleClip> heroClips() {
    return kHeroClips;
}

// Lives as long as the hero table does. The two are separate lists, so a caller of findClip has to
// pick the one to search.
std::span<const BattleClip> monsterClips() {
    return kMonsterClips;
}

// Compares names one by one from the front and returns the first match. The result points into the
// storage that the span views, so it stays valid as long as that storage, even after the span is
// gone.
const BattleClip* findClip(std::span<const BattleClip> clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &BattleClip::name);
    // The end has no element behind it, so it is ruled out before the iterator becomes a pointer.
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace rudi

/*
 * Plays battles by taps on a test stage and checks the hit points, charge, threat, icons and
 * sounds that result. The fixture joins Arena's records and tap helpers with one job shared by the
 * three heroes and a private book for the first. Records are prepared first, then start queues the
 * draws and opens the battle, and act or passUntilTurnOf drives the turns. Plain damage is power
 * less defense: a hero's 36 against a foe's 10 takes 26, and a foe's 40 against a hero's 24 takes
 * 16.
 */
#include <gmock/gmock.h>

#include <set>

#include "Arena.h"
#include "records/GeneralClasses/Span.h"
#include "screens/Combat/Scene/BattleSounds.h"

namespace rudi::combat {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Where a clip lies among all that are drawn: one that compares greater is drawn above.
std::vector<std::size_t> depth(const Clip& clip) {
    // Holds the index among siblings at every level, outermost first, because vectors compare from
    // the front. {0, 2} lies above {0, 1, 5}, and a parent, being a prefix of its child's path,
    // lies below the child. The root has no parent and adds no index.
    std::vector<std::size_t> path;
    for (const Clip* part = &clip; part->parent() != nullptr; part = part->parent()) {
        const auto& siblings = part->parent()->children();
        const auto at =
            std::ranges::find_if(siblings, [part](const ClipPtr& sibling) { return sibling.get() == part; });
        path.insert(path.begin(), static_cast<std::size_t>(at - siblings.begin()));
    }
    return path;
}

/// The heroes have 135 hit points, 36 power and mind and 24 defense and clarity, and act in slot order before the
/// foes. Every draw is `luck`, which as it stands fails every chance.
class Battle : public testing::Test, public Arena {
protected:
    Battle() {
        job = {.jobTitle = "Rookie",
               .jobModHP = 1,
               .jobModPower = 1,
               .jobModDefense = 1,
               .jobModMind = 1,
               .jobModClarity = 1};
        // The stats were already computed by Muster with the catalogue's Rookie; here the pointer
        // moves to a job that tests may edit, even in mid-battle. All three heroes share it, so an
        // edit counts for all of them unless a test gives one another job.
        for (CharacterClass* member : screen.Character) {
            member->charJob = &job;
            member->currentHP = 135;
        }
        // A copy, so that a test can change spells, level and use points for the first hero alone.
        // The other two keep pointing at the catalogue's book.
        book = *hero(0).book;
        hero(0).book = &book;
    }

    void start(double luck = 0.999) {
        // Replaces whatever an earlier start left in the queue, which matters to the test that
        // starts two battles. A chance of 1 still succeeds, as 0.999 lies below it.
        game.random.queued.assign(1000, luck);
        screen.CombatGo();
    }
    /// The foes never get a turn within a test.
    void slowFoes() {
        for (MobClass& mob : mobs) mob.mobSpeed = -5000;
    }
    void giveSpell(const char* name) { book.Spell[0] = &spellNamed(name); }
    void giveSkills(std::initializer_list<const char*> names) {
        for (std::size_t slot = 0; const char* name : names) hero(0).charSkill[slot++] = &catalogue.skill(name);
        // Set here for every skill test; one that needs less charge must lower it after this call
        // and before start.
        hero(0).chargeLevel = 3;
    }
    /// For a foe that is faster than the heroes.
    void waitForFoesTurn() {
        // Two waits are needed: between turns nobody acts, so waiting for the end alone could
        // return before the foe has begun.
        waitFor([&] { return battle().acting && battle().acting->mob; });
        waitFor([&] { return !battle().acting; });
    }

    JobClass job;
    BookClass book;
};

TEST_F(Battle, AFightIsAnsweredByACounterUnlessItKills) {
    slowFoes();
    mobs[0].counterChance = 1;
    // Two blows of 26 exactly. The first leaves 26 and is answered with 16; the second, struck by
    // the next hero, kills, so that hero keeps all 135 hit points.
    mobs[0].mobHP = 52;
    start();
    act({"GUIfightButton", "target1"});
    EXPECT_EQ(E(0).hp, 26);
    EXPECT_EQ(C(0).hp, 135 - 16);
    EXPECT_EQ(C(0).aggro, 36 + 36 + 24 + 135 + 36);
    EXPECT_EQ(C(0).clip->position(), C(0).home);

    act({"GUIfightButton", "target1"});
    EXPECT_FALSE(E(0).standing);
    EXPECT_EQ(C(1).hp, 135);
    EXPECT_EQ(battle().fightStats.fightKills, 1);
    waitForMenu();
    EXPECT_TRUE(game.mixer.played("death"));
    tap({"GUIfightButton"});
    // A fallen foe can no longer be chosen as a target.
    EXPECT_FALSE(tryTap("target1"));
}

TEST_F(Battle, EveryNumberShowsOnlyItsOwnIndicators) {
    slowFoes();
    job.perfectSwingChance = 1;
    job.perfectSwingDmg = 2;
    // Defense equal to the heroes' power leaves 36 - 36 = 0 damage, which must read as resisted
    // and not as a critical hit, even though every swing is perfect. The first foe takes 26 * 2 =
    // 52.
    mobs[1].mobDef = 36;
    start();
    const auto numberOf = [&](std::string_view target) {
        waitForMenu();
        tap({"GUIfightButton", target});
        waitFor("DMGBOX1");
        std::string words = game.shown("dmgText").at(0)->text();
        for (const std::string name : {"hit", "crit", "resist", "immune", "heal"})
            words += shows(name) ? " " + name : "";
        return words;
    };
    EXPECT_EQ(numberOf("target1"), "52 hit crit");
    EXPECT_EQ(numberOf("target2"), "RESIST! resist");
}

TEST_F(Battle, LockedCommandsAreGreyedAndACancelledSpellStillCountsForTheBook) {
    screen.chargeActive = false;
    start();
    waitFor("COMBATBUTTONS");
    game.run(4);
    // The result is ignored on purpose: what counts is that no target page, with its cancel
    // button, has opened.
    tryTap("GUIfightButton");
    EXPECT_FALSE(shows("CANCELB")) << "the menu is still opening";
    waitForMenu();
    EXPECT_FALSE(tryTap("GUIchargeButton"));
    EXPECT_FALSE(tryTap("GUIsuperComboButton")) << "no skill is in a slot";

    tap({"GUImagicButton"});
    EXPECT_FALSE(shows("exploder")) << "the book is at level 1";
    tap({"scorch", "CANCELB"});
    waitForMenu();
    EXPECT_EQ(battle().acting, &C(0));
    // Picking the spell already counted as a use, and backing out gives the hero the turn back but
    // does not take the point away.
    EXPECT_EQ(book.bookUsePoints, 1);
}

TEST_F(Battle, ABookAtItsBoundKeepsItsUsePoints) {
    // The largest 32-bit unsigned value; one more use would wrap it round to 0.
    book.bookUsePoints = 4'294'967'295U;
    start();
    waitForMenu();
    tap({"GUImagicButton", "scorch", "CANCELB"});
    waitForMenu();
    EXPECT_EQ(book.bookUsePoints, 4'294'967'295U);
}

TEST_F(Battle, ABurnTicksBeforeEveryTurnAndThenIsGone) {
    slowFoes();
    giveSpell("fireBlast");
    start();
    act({"GUImagicButton", "fireBlast", "target2"});
    waitForMenu();
    // The blast takes 19 and the first burn of 4 falls before the next hero's menu opens, leaving
    // 77.
    EXPECT_EQ(E(1).hp, 100 - 19 - 4);
    for (int turn = 0; turn < 5; ++turn) act({"GUIchargeButton"});
    // Three burns in all, so 69 is left. Five further turns pass, and a burn that failed to end
    // would have gone on well below that.
    EXPECT_EQ(E(1).hp, 100 - 19 - 3 * 4);
    EXPECT_EQ(E(1).dot.type, AddedEffect::none);
}

TEST_F(Battle, AStunnedFoeLosesTheTurnsItWasWaitingFor) {
    giveSpell("shock");
    mobs[0].mobSpeed = 10;
    mobs[0].doubleTurn = true;
    // A draw of 0.2 is low enough for the shock to stun, where the default of 0.999 would fail.
    start(0.2);
    waitForMenu();
    // Both turns of the double-turn foe must be waiting beforehand, or the count of 0 after the
    // shock would prove nothing.
    ASSERT_EQ(std::ranges::count(battle().turnArray, &E(0)), 2);
    act({"GUImagicButton", "shock", "target1"});
    EXPECT_EQ(std::ranges::count(battle().turnArray, &E(0)), 0);
    EXPECT_EQ(E(0).turnCounter, 59);
}

TEST_F(Battle, SpellsOnAllReachEveryoneStanding) {
    slowFoes();
    book.Spell = {&spellNamed("exploder"), &spellNamed("mendify")};
    // Exploder stays locked while the book is at level 1.
    book.bookLevel = 2;
    mobs[0].weak = mobs[2].immune = Element::fire;
    // Twelve hit points are fewer than the 19 that the spell takes, which gives the one magic
    // kill. The immune foe keeps its 100.
    mobs[1].mobHP = 12;
    hero(1).currentHP = 50;
    start();
    act({"GUImagicButton", "exploder"});
    EXPECT_EQ(E(0).hp, 100 - 19);
    EXPECT_EQ(E(2).hp, 100);
    EXPECT_EQ(battle().fightStats.magicKills, 1);

    passUntilTurnOf(0);
    act({"GUImagicButton", "mendify"});
    // The first hero is at full health already, so healing must not lift him above 135; the second
    // rises from 50 to 78.
    EXPECT_EQ(C(0).hp, 135);
    EXPECT_EQ(C(1).hp, 50 + 28);
}

TEST_F(Battle, ASpellOnAllFoesDrawsNoticeOnThePageAndAgainAsItLeavesTheHand) {
    slowFoes();
    giveSpell("fireBall");
    start();
    // Read after start, because the battle sets up its own opening threat. The spell then adds
    // 41.4 and a fifth of that again, 8.28.
    const double aggro = C(0).aggro;
    act({"GUImagicButton", "fireBall"});
    // Two additions, in this order; a single product with 1.2 differs in the last bit here.
    EXPECT_EQ(C(0).aggro, aggro + 36 * 1.15 + 0.2 * 36 * 1.15);
}

TEST_F(Battle, ASpecialOnAllPoisonsAndFeedsTheChargeOfHeroesWhoThriveOnHits) {
    mobs[0].mobBehavior = MobBehavior::bossVile;
    mobs[0].mobAnimSet = "BossVile";
    mobs[0].mobSpeed = 30;
    // The blow takes 40 * 1.5 - 24 = 36 from each hero, which is just what the second one has
    // left, so he falls at exactly 0.
    mobs[0].mobSpecial[1] = {.MC = "MEbane", .Mod = 1.5};
    job.jobChargeBonus = ChargeBonus::OnHit;
    // Copied after OnHit was set on the shared job and then changed, so the third hero alone gains
    // from blows to friends, with a certain chance.
    JobClass friendly = job;
    friendly.jobChargeBonus = ChargeBonus::OnFriends;
    friendly.jobChargeBonusChance = friendly.jobChargeBonusCount = 1;
    hero(2).charJob = &friendly;
    hero(1).currentHP = 36;
    start();
    waitForFoesTurn();
    EXPECT_EQ(C(0).hp, 135 - 36);
    EXPECT_EQ(C(0).dot.damage, 3);
    EXPECT_TRUE(shows("C1poisonIcon"));
    EXPECT_FALSE(C(1).standing);
    EXPECT_FALSE(shows("C2poisonIcon"));
    EXPECT_EQ(hero(0).chargeLevel, 1);
    // A hero whom the blow fells gains no charge from it, while the third hero still collects 2
    // from the one attack on the party.
    EXPECT_EQ(hero(1).chargeLevel, 0);
    EXPECT_EQ(hero(2).chargeLevel, 2);
}

TEST_F(Battle, NumbersOverHeroesSpringClearOfTheirCards) {
    mobs[0].mobBehavior = MobBehavior::bossVile;
    mobs[0].mobAnimSet = "BossVile";
    mobs[0].mobSpeed = 30;
    mobs[0].mobSpecial[1] = {.MC = "MEbane", .Mod = 1.5};
    start();
    const Rect cards = game.shown("COMBATDISPLAY").at(0)->stageBounds();
    bool ticked = false;
    // Looks after every single tick, since a number moves as it springs and might cross the cards
    // for just a moment.
    for (int tick = 0; tick < 600 && !HasFailure(); ++tick) {
        game.run(1);
        for (const char* number : {"DMGBOX1", "DMGBOX2"}) {
            for (const ClipPtr& box : game.shown(number)) EXPECT_FALSE(box->stageBounds().overlaps(cards)) << tick;
        }
        // Without this the loop would pass even if the poison's number had never appeared.
        ticked = ticked || !game.shown("DMGBOX2").empty();
    }
    EXPECT_TRUE(ticked) << "the poison has not ticked";
}

TEST_F(Battle, ASpecialOnAllThatBorrowsAnEffectDrawnForOneShowsItsVersionForTheParty) {
    mobs[0].mobBehavior = MobBehavior::bossVile;
    mobs[0].mobAnimSet = "BossVile";
    mobs[0].mobSpeed = 30;
    mobs[0].mobSpecial[1] = {.MC = "MEoblivion"};
    start();
    waitFor("MEoblivionOnParty");
}

TEST_F(Battle, ATurnBoundChargeBonusNeedsItsRollAndItsKindOfAction) {
    slowFoes();
    job.jobChargeBonus = ChargeBonus::OnAttack;
    job.jobChargeBonusChance = 0.6;
    job.jobChargeBonusCount = 1;
    // A draw equal to the chance succeeds: the second hero draws 0.6 against 0.6 and gains a
    // charge. The third draws 0.6 against 0.59 and gains none. The first casts a spell, which is
    // the wrong kind of action for this bonus.
    start(0.6);
    act({"GUImagicButton", "scorch", "target1"});
    act({"GUIfightButton", "target1"});
    job.jobChargeBonusChance = 0.59;
    act({"GUIfightButton", "target2"});
    EXPECT_EQ(hero(0).chargeLevel, 0);
    EXPECT_EQ(hero(1).chargeLevel, 1);
    EXPECT_EQ(hero(2).chargeLevel, 0);
}

TEST_F(Battle, AComboIsPaidAtGoAndWhatDoesNotRunComesBack) {
    slowFoes();
    giveSkills({"DoubleSlash", "DoubleDown", "Leech"});
    hero(0).currentHP = 10;
    mobs[1].mobHP = 50;
    start();
    waitForMenu();
    tap({"GUIsuperComboButton"});
    // With no skill picked there is nothing to start.
    EXPECT_FALSE(tryTap("GOBUTTON"));
    tap({"DoubleSlash", "GOBUTTON"});
    // The price of 1 is taken as soon as go is tapped, while the target is still open, and
    // cancelling there has to return it.
    EXPECT_EQ(hero(0).chargeLevel, 2);
    tap({"CANCELB"});
    EXPECT_EQ(hero(0).chargeLevel, 3);

    act({"GUIsuperComboButton", "DoubleDown", "Leech", "DoubleSlash", "GOBUTTON", "target2"});
    // The foe has 50 and takes 63 before DoubleSlash gets its turn. Hit points are not cut off at
    // zero. All 3 charges were paid at go, and the skill that had no one left to strike returns
    // its 1.
    EXPECT_EQ(E(1).hp, 50 - 63);
    EXPECT_EQ(C(0).hp, 10 + 88);
    EXPECT_EQ(hero(0).chargeLevel, 1);
    EXPECT_EQ(battle().fightStats.comboKills, 1);
}

TEST_F(Battle, TheComboPageRefusesWhatTheChargeDoesNotCover) {
    giveSkills({"DoubleSlash", "Medicate", "OmegaSlice"});
    // Must follow giveSkills, which sets the charge to 3.
    hero(0).chargeLevel = 2;
    start();
    waitForMenu();
    tap({"GUIsuperComboButton"});
    EXPECT_FALSE(tryTap("OmegaSlice"));
    tap({"DoubleSlash"});
    EXPECT_FALSE(tryTap("Medicate"));
    // The remaining charge of 1 would pay for it, yet a skill already in the combo cannot be
    // picked again.
    EXPECT_FALSE(tryTap("DoubleSlash"));
    tap({"CANCELB"});
    // Nothing was paid, because go was never tapped.
    EXPECT_EQ(hero(0).chargeLevel, 2);
    EXPECT_TRUE(shows("char1ChargePoint2"));
}

TEST_F(Battle, ABloodyStrikeMakesItsUserBleedUntilTheBleedingIsReset) {
    slowFoes();
    giveSkills({"BloodyStrike", "Reset"});
    start();
    act({"GUIsuperComboButton", "BloodyStrike", "GOBUTTON", "target1"});
    passUntilTurnOf(0);
    EXPECT_EQ(E(0).hp, 100 - 66);
    // The bleed takes 8 before each turn: those of the two other heroes and then the user's own,
    // 24 in all.
    EXPECT_EQ(C(0).hp, 135 - 3 * 8);
    act({"GUIsuperComboButton", "Reset", "GOBUTTON"});
    EXPECT_EQ(C(0).dot.type, AddedEffect::none);
    EXPECT_FALSE(shows("C1bleedIcon"));
}

TEST_F(Battle, SkillsOnTheUserHealDrawThreatAndBluntCounters) {
    slowFoes();
    giveSkills({"SelfHeal", "ThreatBuilder", "CounterBeast"});
    hero(0).currentHP = 10;
    mobs[0].counterChance = 1;
    start();
    const double aggro = C(0).aggro;
    act({"GUIsuperComboButton", "SelfHeal", "ThreatBuilder", "CounterBeast", "GOBUTTON"});
    // Three times 36 for a combo of three skills, and 480 more: 588.
    EXPECT_EQ(C(0).aggro, aggro + 3 * 36 + 480);
    passUntilTurnOf(0);
    act({"GUIfightButton", "target1"});
    // Measured after striking a foe that always counters. In the first test such a counter costs
    // 16, so the full gain of 47 shows what the last skill is for.
    EXPECT_EQ(C(0).hp, 10 + 47);
}

TEST_F(Battle, RandomHitsGoOnOnlyWhileTheDrawAllows) {
    slowFoes();
    giveSkills({"FlailingBlades"});
    start();
    waitForMenu();
    // Replaces the rest of the queue once the menu is open, so nothing earlier can use up these
    // draws. Two draws of 0.64 each add a hit to the first, and 0.65 ends the run: 3 * 24 = 72.
    game.random.queued = {0.64, 0.64, 0.65};
    act({"GUIsuperComboButton", "FlailingBlades", "GOBUTTON", "target1"});
    EXPECT_EQ(E(0).hp, 100 - 3 * 24);
}

TEST_F(Battle, ABoostOfFifteenHoldsForFourteenTurns) {
    slowFoes();
    screen.quickMode = true;
    giveSkills({"Boost"});
    start();
    act({"GUIsuperComboButton", "Boost", "GOBUTTON"});
    // Thirteen charges and the fight after them make fourteen boosted turns. That fight is the
    // third hero's and takes 33; the next, by the first hero, is back to 26.
    for (int turn = 0; turn < 13; ++turn) act({"GUIchargeButton"});
    act({"GUIfightButton", "target1"});
    EXPECT_EQ(E(0).hp, 100 - 33);
    EXPECT_TRUE(shows("C3boostIcon"));
    act({"GUIfightButton", "target2"});
    EXPECT_EQ(E(1).hp, 100 - 26);
    EXPECT_FALSE(shows("C3boostIcon"));
}

TEST_F(Battle, AHeroFelledAwayFromHomeIsRevivedAtHome) {
    slowFoes();
    mobs[0].counterChance = 1;
    // Any counter now kills him, at the foe's side and not at home. It is set once for both
    // passes, so an unfinished first battle must leave the record as it is.
    hero(1).currentHP = 1;
    for (const auto& [skill, hp] : {std::pair("SuperRez", 88), {"Rez", 101}}) {
        giveSkills({skill});
        start();
        passUntilTurnOf(1);
        act({"GUIfightButton", "target1"});
        // Had he fallen at home, the check of his place after the revival would hold for no
        // reason.
        ASSERT_NE(C(1).clip->position(), C(1).home);
        EXPECT_LT(depth(*C(1).clip), depth(*E(0).clip)) << "the fallen lie below those who stand";
        passUntilTurnOf(0);
        tap({"GUIsuperComboButton", skill, "GOBUTTON"});
        // The third hero still stands and cannot be revived. The tap after it goes unchecked so
        // that the same steps serve both skills.
        EXPECT_FALSE(tryTap("target3"));
        tryTap("target2");
        waitForMenu();
        EXPECT_EQ(C(1).hp, hp);
        EXPECT_EQ(C(1).clip->position(), C(1).home);
        // He must be back between his neighbours in drawing order, and not merely above the foes
        // again.
        EXPECT_GT(depth(*C(1).clip), depth(*C(0).clip));
        EXPECT_LT(depth(*C(1).clip), depth(*C(2).clip));
        // Still 1 on the second pass, as each start counts its statistics afresh.
        EXPECT_EQ(battle().fightStats.revives, 1);
    }
}

TEST_F(Battle, ACreatureActsAfterFourOfItsOwnersTurnsAndLeaves) {
    slowFoes();
    screen.quickMode = true;
    giveSkills({"Summon:Golem"});
    start();
    act({"GUIsuperComboButton", "Summon:Golem", "GOBUTTON"});
    passUntilTurnOf(0);
    EXPECT_EQ(E(0).hp, 100);
    for (int round = 0; round < 5; ++round) {
        // Checked on the owner's turn: the creature is there for rounds 0 to 3 and gone by round
        // 4. Its four acts are three stones of 16, one for each foe, and a fist of 13 on all, so
        // each foe ends at 71.
        EXPECT_EQ(shows("SSGOLEM"), round < 4);
        act({"GUIchargeButton"});
        passUntilTurnOf(0);
    }
    for (const Combatant& foe : battle().foes)
        EXPECT_EQ(foe.hp, 100 - 16 - 13) << "one stone each, then the fist on all";
}

TEST_F(Battle, ASupportingCreatureChargesTheFallenWithoutRaisingThem) {
    slowFoes();
    mobs[0].counterChance = 1;
    hero(0).currentHP = 1;
    hero(1).charSkill[0] = &catalogue.skill("Summon:Helper");
    hero(1).chargeLevel = 3;
    start();
    act({"GUIfightButton", "target1"});
    act({"GUIsuperComboButton", "Summon:Helper", "GOBUTTON"});
    passUntilTurnOf(1);
    // Kept to show that the charge from the creature does not put the fallen hero into another
    // pose.
    const int fallenPose = C(0).clip->currentFrame();
    act({"GUIfightButton", "target2"});
    EXPECT_EQ(hero(0).chargeLevel, 1);
    EXPECT_EQ(hero(1).chargeLevel, 1);
    EXPECT_EQ(C(0).clip->currentFrame(), fallenPose);
}

TEST_F(Battle, ACreatureStillLeavingWhenThePartyFallsGoesAtOnce) {
    mobs[0].mobBehavior = MobBehavior::bossVile;
    mobs[0].mobAnimSet = "BossVile";
    // The blow takes 40 * 100 - 24 = 3976 from each hero, so the whole party falls in one turn
    // while the creature is on the stage.
    mobs[0].mobSpecial[1] = {.MC = "MEbane", .Mod = 100};
    giveSkills({"Summon:Golem"});
    start();
    act({"GUIsuperComboButton", "Summon:Golem", "GOBUTTON"});
    act({"GUIchargeButton"});
    act({"GUIchargeButton"});
    waitFor("TRANSITIONGAMEOVER");
    EXPECT_FALSE(shows("SSGOLEM"));
}

TEST_F(Battle, AVictoryShowsTheSpoilsAndGivesEachLevelOnePick) {
    screen.mobIDNumber = 101;
    mobs[0].mobHP = 1;
    mobs[0].XPvalue = 500;
    mobs[0].cashValue = 77;
    // The next level takes 1000: 500 + 500 just reaches it, 499 + 500 = 999 misses by one, and 900
    // + 500 passes it. Hence two level pages, for the first and the third hero.
    hero(0).currentXP = 500;
    hero(1).currentXP = 499;
    hero(2).currentXP = 900;
    hero(1).currentHP = 60;
    start();
    act({"GUIfightButton", "target1"});
    waitFor("VICTORYBUTTON");
    EXPECT_EQ(game.mixer.theme(), nullptr);
    game.tap(Point{5, 300});
    EXPECT_FALSE(tryTap("okButton")) << "the bars are still filling";
    waitFor("LEVELUP");
    EXPECT_EQ(game.shown("LEVELUP").size(), 2);
    EXPECT_THAT(game.shownTexts(), Contains("77"));
    EXPECT_THAT(game.cutTexts(), IsEmpty());
    EXPECT_DOUBLE_EQ(game.shown("xpBar3").at(0)->scaleX, 1);

    const auto clicks = [this] {
        return std::ranges::count(game.mixer.sounds, kClickSound, &RecordingMixer::Sound::path);
    };
    tap({"okButton"});
    const auto clicksBefore = clicks();
    tap({"heading", "healthButton"});
    EXPECT_EQ(clicks(), clicksBefore + 2) << "a tap beside the buttons clicks too";
    EXPECT_THAT(game.cutTexts(), IsEmpty());
    // One pick finishes the first hero's page; the battle must wait for the second pick before it
    // reports the win.
    EXPECT_FALSE(over());
    tap({"mindButton"});
    EXPECT_EQ(screen.combatClassStatus, CombatStatus::combatEndWin);
    EXPECT_EQ(hero(0).charRawHP, 5);
    EXPECT_EQ(hero(2).charRawHP, 0);
    EXPECT_EQ(hero(2).charRawMind, 2);
    // No level was gained here, so the wounds remain.
    EXPECT_EQ(hero(1).currentHP, 60);
    EXPECT_EQ(screen.fightStats.fightKills, 1);
}

TEST_F(Battle, ALoneHealerThatNeitherSideCanHurtGivesUpTheFightInTime) {
    screen.mobIDNumber = 101;
    mobs[0].mobBehavior = MobBehavior::fullHealer;
    mobs[0].mobAnimSet = "BossFeralFlyBrother";
    mobs[0].mobSpecial[0] = {.MC = "MEmend", .scale = 0.5};
    mobs[0].mobSpeed = 50;
    // Far above the heroes' power of 36, while the foe's own power of 24 just equals their
    // defense. Neither side can do damage, so the fight can only end by the foe giving up.
    mobs[0].mobDef = 5000;
    mobs[0].mobPow = 24;
    start();
    for (int turn = 0; turn < 100 && !battle().won() && !HasFatalFailure(); ++turn) {
        // The battle may be won on the foe's turn, after which no menu opens again; waiting for
        // the menu alone would run out.
        waitFor([&] { return menuIsOpen() || battle().won(); });
        if (!battle().won()) act({"GUIfightButton", "target1"});
    }
    EXPECT_TRUE(battle().won());
    EXPECT_GT(battle().bossTurnCounter, 40);
    EXPECT_FALSE(E(0).standing);
    for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(C(slot).hp, 135);
    waitFor("VICTORYBUTTON");
}

/// Heroes of level 1 with the least raw bonuses that a record may hold: the slowest kit, the frailest and the weakest.
/// Each gets turns, and the battle ends.
TEST_F(Battle, TheSlowestFrailestAndWeakestHeroesThatLoadFightABattleThatEnds) {
    EquipClass& firstborn = catalogue.weapon("Egg");
    EquipClass& blackRaven = catalogue.weapon("Axe");
    for (EquipClass* late : {&firstborn, &blackRaven}) {
        late->equipLevel = 5;
        late->equipSetHandler();
    }
    const struct {
        const char* job;
        EquipClass* weapon;
        std::array<const char*, 2> accessories;
        double speed, hp;
    } kits[] = {
        {"Rookie", &firstborn, {"brokenBone", "familyCrest"}, 6, 88},
        {"Bandito", &blackRaven, {"contract:Darkness", "contract:Glory"}, 10, 1},
        {"Overlord", &weapon, {"yarnBall", "frogFoot"}, 11, 69},
    };
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        CharacterClass& member = hero(slot);
        member.charLevel = kLevels.least;
        // Pointers to members let one loop set all six raw bonuses to the lowest value a record
        // may hold.
        for (double CharacterClass::*raw :
             {&CharacterClass::charRawHP, &CharacterClass::charRawPow, &CharacterClass::charRawDef,
              &CharacterClass::charRawMind, &CharacterClass::charRawRes, &CharacterClass::charRawSpeed}) {
            member.*raw = kRawBonuses.least;
        }
        member.charJob = &catalogue.job(kits[slot].job);
        member.charWeapon = kits[slot].weapon;
        member.acc = {&catalogue.accessory(kits[slot].accessories[0]), &catalogue.accessory(kits[slot].accessories[1])};
        // Has to come after the job, weapon and accessories are in place, and heal after that,
        // since it fills up to the new maximum.
        member.setCharacterStats();
        member.heal();
        EXPECT_EQ(member.speed, kits[slot].speed) << slot;
        EXPECT_EQ(member.hp, kits[slot].hp) << slot;
    }
    start();
    std::set<const Combatant*> acted;
    for (int turn = 0; turn < 100 && !battle().decided() && !HasFatalFailure(); ++turn) {
        waitFor([&] { return menuIsOpen() || battle().decided(); });
        if (battle().decided()) break;
        acted.insert(battle().acting);
        // Aims at the first foe still standing, as a tap on a fallen one is refused. While the
        // battle is undecided there is such a foe.
        const auto foe = std::ranges::find_if(battle().foes, &Combatant::standing);
        act({"GUIfightButton", "target" + std::to_string(foe->slot + 1)});
    }
    EXPECT_TRUE(battle().decided());
    // Even the hero with a single hit point must get a turn before the battle is decided.
    EXPECT_EQ(acted.size(), kFighterCount);
}

TEST_F(Battle, ADefeatHealsThePartyAndAMutedBattleIsSilentThroughout) {
    screen.masterVolume = 0;
    for (MobClass& mob : mobs) {
        mob.mobPow = 999;
        mob.mobSpeed = 50;
    }
    hero(0).chargeLevel = 2;
    start();
    waitFor("okayDeathButton");
    tap({"okayDeathButton"});
    EXPECT_EQ(screen.combatClassStatus, CombatStatus::combatEndDeath);
    EXPECT_EQ(screen.fightStats.deaths, 3);
    EXPECT_EQ(hero(0).currentHP, 135);
    EXPECT_EQ(hero(0).chargeLevel, 0);
    // A muted sound is still recorded, with volume 0, so this shows that it was started and the
    // loop below that it was silent.
    EXPECT_TRUE(game.mixer.played(kYouLoseSound));
    for (const auto& sound : game.mixer.sounds) EXPECT_EQ(sound.volume, 0) << sound.path;
}

}  // namespace
}  // namespace rudi::combat

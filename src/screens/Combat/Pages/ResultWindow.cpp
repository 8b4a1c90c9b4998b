/*
 * Shows what a won battle brought. Each hero gets a row that fills in its texts at once, then runs
 * its experience bar, and announces new levels when the bars are done. The rows and the loot
 * display only read the heroes and the rewards, so all figures after the battle are worked out for
 * display.
 */
#include "screens/Combat/Pages/ResultWindow.h"

#include "screens/Combat/Pages/Buttons.h"
#include "screens/Combat/Rules/Experience.h"
#include "screens/Combat/Rules/Formulas.h"
#include "screens/Combat/Scene/Shown.h"
#include "stage/Numbers.h"

namespace rudi::combat {
namespace {

// Serves as both the length of the bar animation and the wait for it, so that levels are not
// announced while a bar still moves.
constexpr double kBarSeconds = 1;

/// One hero's line of the window.
class ResultRow {
public:
    // The row keeps references to the hero and the rewards, so both must outlive the window. Clip
    // names count from 1, so slot 0 fills `char1Name`, `char1XP` and so on.
    ResultRow(Stage& stage, ClipPtr window, std::size_t slot, const CharacterClass& hero, const BattleRewards& rewards)
        : stage_(stage), window_(std::move(window)), number_(std::to_string(slot + 1)), hero_(hero), rewards_(rewards) {
        place(part("Portrait"), stage.create(hero.charPortrait));
        part("Name")->setText(hero.charName);
        part("Level")->setText(numberText(hero.charLevel));
        part("XP")->setText(numberText(experienceEarned(hero, rewards)));
        part("SP")->setText(numberText(skillPointsEarned(hero, rewards)));
        part("Book")->gotoAndStop(hero.book->bookName);
    }

    // Runs the bar from the experience held now to that plus the earnings, both measured against
    // the same next level. The caller must hold on to the handle while the bar runs.
    Handle fillBar() const {
        const double from = fractionOf(hero_.currentXP, hero_.nextLevelXP);
        const double to = fractionOf(hero_.currentXP + experienceEarned(hero_, rewards_), hero_.nextLevelXP);
        return stage_.tween(window_->child("xpBar" + number_), Property::scaleX, Ease::linear, from, to, kBarSeconds);
    }

    void announceLevels(BattleSounds& sounds) const {
        // The book's level depends on its use points alone, while the hero's test below also takes
        // the rewards into account. Either, both or neither may be announced.
        if (hero_.book->bookUsePoints >= hero_.book->bookTNL) {
            const ClipPtr badge = window_->child("book" + number_ + "LevelUp");
            part("Book")->visible = badge->visible = true;
            badge->gotoAndPlay(1);
        }
        if (earnsLevel(hero_, rewards_)) {
            place(part("LevelUp"), stage_.create("LEVELUP"));
            // Changes the text only; the hero's level stays as it is.
            part("Level")->setText(numberText(hero_.charLevel + 1));
            sounds.action().play(kLevelUpSound);
        }
    }

private:
    ClipPtr part(const char* name) const { return window_->child("char" + number_ + name); }

    Stage& stage_;
    ClipPtr window_;
    std::string number_;
    const CharacterClass& hero_;
    const BattleRewards& rewards_;
};

void showLoot(const Clip& window, const BattleRewards& rewards) {
    window.child("moneyAmount")->setText(numberText(rewards.totalFightMoney));
    window.child("QSamount")->setText(numberText(rewards.totalFightQuicksilver));
    for (std::size_t kind = 0; kind < kMaterialCount; ++kind) {
        // The counter's name is built from the material's name, so each material needs a clip
        // called after it inside `matsDisplay`.
        const std::string field = "matsDisplay." + nameOf(static_cast<Material>(kind)) + "Count";
        window.child(field)->setText(numberText(rewards.totalFightMatsArray[kind]));
    }
}

}  // namespace

Sequence XPandLootScreen(Stage& stage, ClipPtr screen, BattleSounds& sounds, std::span<CharacterClass* const> heroes,
                         const BattleRewards& rewards) {
    const Shown window(screen, stage.create("XPLOOTWINDOW"));
    const ClipPtr ok = window->child("okButton");
    std::vector<ResultRow> rows;
    // The number of rows so far is the new row's slot, so the rows follow the order of the heroes.
    for (const CharacterClass* hero : heroes) rows.emplace_back(stage, window.clip(), rows.size(), *hero, rewards);
    showLoot(*window.clip(), rewards);
    // OK is shut until the bars have run and the levels are announced, so the player cannot leave
    // before seeing them.
    enable(*ok, false);
    sounds.restoreEffectVolume();

    Scope bars;
    for (const ResultRow& row : rows) bars.add(row.fillBar());
    co_await stage.after(kBarSeconds);
    for (const ResultRow& row : rows) row.announceLevels(sounds);

    enable(*ok, true);
    co_await ok->onClick();
    sounds.click();
}

}  // namespace rudi::combat

/*
 * Shows the skills of a member's job and lets the player learn them. `skillsPage` waits for taps
 * and hands them to a `SkillBoard`, which draws the grid, remembers the selected skill and changes
 * the member. Learning takes two steps: tapping a skill selects it and may reveal the learn
 * button, and tapping that button teaches the selected skill. The board keeps references to the
 * page and the member, so both must outlive it.
 */
#include "screens/Common/Descriptions.h"
#include "screens/Common/Icons.h"
#include "screens/Common/PagedList.h"
#include "screens/Common/PlainWords.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr ListLayout kSkillGrid = {
    .first = {240, 45}, .step = {62, 80}, .columns = 3, .rows = 3, .order = ListLayout::byRow};

/// The nine skills of a member's job, of which one may be selected.
class SkillBoard {
public:
    SkillBoard(const MenuPage& page, CharacterClass& member) : page_(page), member_(member) {
        page.write("title", plainName(member.charJob->jobTitle) + " Skills");
        for (std::size_t index = 0; index < kJobSkillCount; ++index) {
            page.place(skillIcon(page.stage, skill(index)), kSkillGrid.placeOf(index));
            page.write("price" + std::to_string(index + 1), numberText(skill(index).skillSPCost) + " SP");
        }
        learnButton_ = page.place(page.stage.create("LEARNSKILL"), {});
        learnButton_->setClickable(false);
        // Runs after the prices are written, because "Learned" takes the place of the price.
        for (std::size_t index = 0; index < kJobSkillCount; ++index) {
            if (member.hasLearned(skill(index))) markLearned(index);
        }
        clearSelection();
    }

    // An icon is recognised by its skill's `skillMenuButton` name. A tap on anything else gives
    // nullopt, which is not the same as index 0.
    std::optional<std::size_t> tappedIndex() const {
        for (std::size_t index = 0; index < kJobSkillCount; ++index) {
            if (page_.tapped(skill(index).skillMenuButton)) return index;
        }
        return std::nullopt;
    }

    void select(std::size_t index) {
        currentSkillIndex_ = index;
        const SkillClass& selected = skill(index);
        learnButton_->visible = true;
        learnButton_->moveTo(kSkillGrid.placeOf(index));
        page_.write("skillCostTB", selected.skillSPCost);
        page_.show("stLearnButton", member_.canLearn(selected));
        // Compares SP alone, apart from `canLearn`: with 3 SP and a cost of 5 the box shows, with
        // 5 and 5 it does not.
        page_.show("notEnoughBox", member_.currentSP < selected.skillSPCost);

        page_.child("skillDescriptionWindow")->gotoAndStop("skill");
        page_.child("skillDescriptionWindow.saying")->gotoAndStop(selected.skillDescription);
        page_.write("skillDescriptionWindow.skillName", skillTitle(selected));
        page_.write("skillDescriptionWindow.skillUse", skillUse(selected));
        page_.write("skillDescriptionWindow.skillEffect", skillEffect(selected));
    }

    void learnThisSkill() {
        // Needs a selection made first, since the index starts at 0; the button that leads here is
        // hidden until `select` shows it.
        member_.learn(skill(currentSkillIndex_));
        markLearned(currentSkillIndex_);
        // Also rewrites the SP field, so it has to follow `learn` to show the member's new amount.
        clearSelection();
    }

private:
    const SkillClass& skill(std::size_t index) const { return *member_.charJob->jobSkillArray[index]; }

    void markLearned(std::size_t index) const {
        page_.place(page_.stage.create("ALREADYLEARNED"), kSkillGrid.placeOf(index));
        page_.write("price" + std::to_string(index + 1), "Learned");
    }

    void clearSelection() const {
        learnButton_->visible = false;
        page_.write("currentSPtextBox", member_.currentSP);
        page_.write("skillCostTB", "    ");
        page_.show("stLearnButton", false);
        page_.show("notEnoughBox", false);
        page_.child("skillDescriptionWindow")->gotoAndStop("none");
    }

    const MenuPage& page_;
    CharacterClass& member_;
    ClipPtr learnButton_;  ///< the highlight round the selected skill
    std::size_t currentSkillIndex_ = 0;
};

}  // namespace

Sequence skillsPage(MenuContext& menu, CharacterClass& member) {
    MenuPage page(menu.stage, menu.view, "MenuSkillBG");
    SkillBoard board(page, member);
    while (!page.tapped("backButton")) {
        co_await page.nextTap();
        if (const auto index = board.tappedIndex()) {
            board.select(*index);
        } else if (page.tapped("stLearnButton")) {
            board.learnThisSkill();
        } else if (!page.tapped("backButton")) {
            // A tap that hit nothing skips the click below, while `backButton` falls through,
            // clicks and then ends the loop.
            continue;
        }
        menu.clickSound.play();
    }
}

}  // namespace rudi

/*
 * Lets the player look through the jobs and, where changes are allowed, assign one. `currentJob`
 * is just the job on show: tapping a job's button moves it and `showJob` redraws the page, while
 * the member's record stays as it is. Only the assign button writes the choice to the member; the
 * back button drops it.
 */
#include "screens/Common/Descriptions.h"
#include "screens/Common/PlainWords.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

// Ties a bar's clip to the job figure that it shows, so that one loop can draw them all.
struct Bar {
    const char* name;
    double JobClass::*multiplier;
};

constexpr Bar kBars[] = {
    {"healthBar", &JobClass::jobModHP},       {"powerBar", &JobClass::jobModPower},
    {"defenseBar", &JobClass::jobModDefense}, {"mindBar", &JobClass::jobModMind},
    {"clarityBar", &JobClass::jobModClarity}, {"speedBar", &JobClass::jobModSpeed},
};
// The height for a multiplier of 1; a multiplier of 1.5 gives a bar of 60.
constexpr double kPlainBarHeight = 40;
constexpr double kBarSeconds = 0.5;

/// Tells of the job and lets its bars grow from nothing.
void showJob(const MenuPage& page, const JobClass& job, Scope& barTweens) {
    page.child("jobsDescriptionWindow")->gotoAndStop(job.jobTitle);
    page.write("jobName", plainName(job.jobTitle));
    page.write("jobFighting", jobFighting(job));
    page.write("jobCharge", jobCharge(job));
    // The marker is placed on the job's own button, so each job in the list needs a button named
    // by `buttonNameOf`.
    page.child("selection")->moveTo(page.child(buttonNameOf(job.jobTitle))->position());

    // Earlier tweens are dropped first, so that a quick second tap doesn't leave two of them
    // driving the same bar.
    barTweens.clear();
    for (const Bar& bar : kBars) {
        // `.*` binds more tightly than `*`, so the job's figure is fetched first and then
        // multiplied by the plain height.
        barTweens.add(page.stage.tween(page.child(bar.name), Property::height, Ease::linear, 0,
                                       kPlainBarHeight * job.*bar.multiplier, kBarSeconds));
    }
}

}  // namespace

Sequence jobsPage(MenuContext& menu, CharacterClass& member) {
    MenuPage page(menu.stage, menu.view, "BGmenuJobs");
    page.write("title", member.charName + "'s Job");
    // Without the right to change, the note is shown and the assign button is hidden, but the jobs
    // can still be looked through.
    page.show("assignJobButton", menu.state.jobChangeActive);
    page.show("noChangeNote", !menu.state.jobChangeActive);
    for (const JobClass& job : menu.state.menuJobs) {
        // Rookie is on offer even when it is not marked as available.
        page.show(buttonNameOf(job.jobTitle), job.jobAvailable || job.jobTitle == "Rookie");
    }

    JobClass* currentJob = member.charJob;
    Scope barTweens;
    while (!page.tapped("backButton") && !page.tapped("assignJobButton")) {
        // Runs again after any tap that doesn't leave the page, so the bars grow anew even if the
        // job is the same.
        showJob(page, *currentJob, barTweens);
        co_await page.nextTap();
        // The loop goes by reference because the address is kept: `charJob` has to point at the
        // lasting record in `menuJobs`, not at a copy.
        for (JobClass& job : menu.state.menuJobs) {
            if (!page.tapped(buttonNameOf(job.jobTitle))) continue;
            menu.clickSound.play();
            currentJob = &job;
        }
    }

    menu.clickSound.play();
    if (page.tapped("assignJobButton")) {
        member.charJob = currentJob;
        // The stats are set for the new job before healing, so that `heal` works from the new
        // figures. Assigning the job already held goes through the same steps.
        member.setCharacterStats();
        member.heal();
    }
}

}  // namespace rudi

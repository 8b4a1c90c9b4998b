/*
 * Runs the party choice through one tap handler on the backdrop, where the name of the tap decides
 * whether it clears, accepts or picks. A pick gives the member the next slot number from `count_`,
 * and `showPicks` then redraws buttons and portraits from `memberStatus` and `count_`. The limits
 * are kept by the buttons: a chosen member's goes dead, all members' do once the party is full,
 * and the accept button is live only then. Accepting leaves the result in `memberStatus` and turns
 * `partySelectStatus` to `set`.
 */
#include "screens/PartySelect/PartySelectClass.h"

#include "stage/Stage.h"

namespace rudi {
namespace {

/// In roster order. Each has a portrait of the same name with "Portrait" after it.
constexpr std::array<std::string_view, kRosterSize> kButtons = {"kestro", "ilvane",     "rizevira",      "lulu",
                                                                "billix", "vondermeat", "spiritPrincess"};
/// By `PartySlot`; an inactive member's portrait is parked off the screen.
constexpr Point kPortraitPlaces[] = {{60, 50}, {60, 130}, {60, 210}, {-100, -100}};

// Taps are told apart by the button's own name, so its inner clips are kept from receiving them.
void setEnabled(Clip& button, bool enabled) {
    button.setClickable(enabled);
    button.mouseChildren = false;
    button.alpha = enabled ? 1 : 0.5;
}

}  // namespace

PartySelectClass::PartySelectClass(Stage& stage) : view(stage.createContainer()), BG_(stage.create("BGPARTYSELECT")) {}

void PartySelectClass::PartySelectGo() {
    view->addChild(BG_);
    taps_ = BG_->onClick([this](const PointerEvent& tap) { handlePSclicks(tap); });
    // Each visit starts from an empty party, whatever an earlier one left in `memberStatus`.
    resetThePartyScreen();
}

void PartySelectClass::handlePSclicks(const PointerEvent& tap) {
    if (tap.name == "clearButton") return resetThePartyScreen();
    if (tap.name == "acceptButton") {
        taps_.cancel();
        view->removeChild(BG_);
        partySelectStatus = PartySelectStatus::set;
        return;
    }
    for (std::size_t member = 0; member < kRosterSize; ++member) {
        // Slots are numbered in the order of picking: tapping lulu, kestro and billix gives them
        // slots 0, 1 and 2, so lulu's portrait goes to (60, 50) and billix's to (60, 210). A tap
        // that matches no name leaves the count alone.
        if (tap.name == kButtons[member]) memberStatus[member] = static_cast<PartySlot>(count_++);
    }
    showPicks();
}

void PartySelectClass::resetThePartyScreen() {
    count_ = 0;
    partySelectStatus = PartySelectStatus::none;
    memberStatus.fill(PartySlot::inactive);
    showPicks();
}

void PartySelectClass::showPicks() {
    const bool full = count_ == kFighterCount;
    for (std::size_t member = 0; member < kRosterSize; ++member) {
        const std::string button(kButtons[member]);
        const PartySlot slot = memberStatus[member];
        // A picked member's button stays off until the whole choice is cleared; a single pick
        // can't be taken back.
        setEnabled(*BG_->child(button), !full && slot == PartySlot::inactive);
        BG_->child(button + "Portrait")->moveTo(kPortraitPlaces[static_cast<std::size_t>(slot)]);
    }
    setEnabled(*BG_->child("acceptButton"), full);
}

}  // namespace rudi

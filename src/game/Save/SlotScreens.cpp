/*
 * Builds the slot list and its boxes from library clips inside one layer, which is put on the
 * display by `open` and taken off by `close`. A tap on a card goes to the callback that `open` was
 * given: loading closes the list and passes the slot on, while saving goes through `confirm` and
 * then `showNotice`. One tap handle serves the list and another serves whichever box came last,
 * and `close` cancels both.
 */
#include "game/Save/SlotScreens.h"

#include "screens/Common/PlainWords.h"

#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

// Indexed by slot. The same names find the cards in the list and recognise a tap on one.
constexpr std::string_view kCards[kSaveSlotCount] = {"save1", "save2"};
/// In roster order.
constexpr std::string_view kPortraits[kRosterSize] = {"portraitKestro",        "portraitIlvane", "portraitRizevira",
                                                      "portraitLulu",          "portraitBillix", "portraitVondermeat",
                                                      "portraitSpiritPrincess"};
/// By `PartySlot`; an inactive member's portrait is parked off the screen.
constexpr double kPortraitX[] = {-100, -20, 60, 300};

void showParty(Clip& card, const Party& party) {
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        const CharacterClass& member = party.charRoster[i];
        card.child(kPortraits[i])->moveTo(kPortraitX[static_cast<std::size_t>(member.charActiveStatus)], 0);
        if (member.charActiveStatus == PartySlot::inactive) continue;
        // The texts belong to a seat and not to a member: each is found by the slot's name with
        // `Job` or `Level` after it.
        const std::string slot = nameOf(member.charActiveStatus);
        card.child(slot + "Job")->setText(plainName(member.charJob->jobTitle));
        card.child(slot + "Level")->setText("Level " + numberText(member.charLevel));
    }
}

}  // namespace

SlotScreens::SlotScreens(Stage& stage, Clip& display, SaveSlots& slots)
    : stage_(stage), display_(display), slots_(slots), layer_(stage.createContainer()) {}

void SlotScreens::openLoadList(std::function<void(std::size_t)> picked) {
    open(Use::load, [this, picked = std::move(picked)](std::size_t slot) {
        close();
        picked(slot);
    });
}

void SlotScreens::loadTheSaveScreen(const GameState& state, const SavedPlace& place) {
    // The state is held by reference and must outlive the open list, so the save takes it as it is
    // at the confirmation. The place is copied, so it stays as it was when the list opened.
    open(Use::save, [this, &state, place](std::size_t slot) {
        confirm(slot, [this, &state, place, slot] { return slots_.save(slot, state, place); });
    });
}

void SlotScreens::open(Use use, std::function<void(std::size_t)> picked) {
    close();
    display_.addChild(layer_);
    // A new clip for every showing, so that nothing is left over from the last.
    const ClipPtr saveList = show("MULTISAVEBG");
    saveList->gotoAndStop(use == Use::load ? "load" : "save");
    for (std::size_t slot = 0; slot < kSaveSlotCount; ++slot) preview(*saveList->child(kCards[slot]), slot, use);

    listTaps_ = saveList->onClick([this, picked = std::move(picked)](const PointerEvent& tap) {
        if (tap.name == "cancelButton") return close();
        for (std::size_t slot = 0; slot < kSaveSlotCount; ++slot) {
            if (tap.name == kCards[slot]) return picked(slot);
        }
    });
}

void SlotScreens::preview(Clip& card, std::size_t slot, Use use) const {
    GameState saved;  // stays blank, with nobody seated, unless the slot holds a sound game
    const bool empty = slots_.empty(slot);
    // Three cases come out of two flags. A slot holding `{}` is empty, one with `money` but
    // another key missing is damaged, and only a record that `load` takes is sound.
    const bool sound = !empty && slots_.load(slot, saved);

    card.gotoAndStop(sound ? "game" : empty ? "empty" : "damaged");
    const std::string unsound = empty ? "New Save" : "Damaged";
    card.child("gameChapter")->setText(sound ? "Chapter " + std::to_string(saved.gameChapter) : unsound);
    showParty(card, saved.party);

    // The list's handler compares the tap's name with the card's, so the texts and portraits
    // inside must not take the tap themselves.
    card.mouseChildren = false;
    // When saving, every slot can be picked, a damaged one included, as the new record replaces
    // it. When loading, only a sound one can, and the rest are dimmed.
    card.mouseEnabled = sound || use == Use::save;
    card.alpha = card.mouseEnabled ? 1 : 0.6;
}

void SlotScreens::confirm(std::size_t slot, std::function<SaveOutcome()> save) {
    const ClipPtr saveYesNo = show("SAVEYESNO");
    // A damaged slot is not empty, so it asks about overwriting as well.
    saveYesNo->gotoAndStop(slots_.empty(slot) ? "fresh" : "overwrite");
    boxTaps_ = saveYesNo->onClick([this, saveYesNo, save = std::move(save)](const PointerEvent& tap) {
        // Only the box goes. The list below keeps its handle, so the player can pick again.
        if (tap.name == "noButton") layer_->removeChild(saveYesNo);
        if (tap.name == "yesButton") showNotice(save());
    });
}

void SlotScreens::showNotice(SaveOutcome outcome) {
    // The list is removed along with the confirmation, so from here the only way on is to close
    // everything.
    listTaps_.cancel();
    layer_->removeChildren();
    const ClipPtr notice = show("SAVECOMPLETE");
    constexpr std::string_view kPages[] = {"saved", "refused", "failed"};  // by `SaveOutcome`
    notice->gotoAndStop(kPages[static_cast<std::size_t>(outcome)]);
    boxTaps_ = notice->onClick([this](const PointerEvent&) { close(); });
}

ClipPtr SlotScreens::show(std::string_view className) {
    ClipPtr clip = stage_.create(className);
    layer_->addChild(clip);
    return clip;
}

void SlotScreens::close() {
    // `open` calls this first even when nothing is showing, so each step has to work on idle
    // handles and a layer without a parent.
    listTaps_.cancel();
    boxTaps_.cancel();
    layer_->removeChildren();
    layer_->removeFromParent();
}

}  // namespace rudi

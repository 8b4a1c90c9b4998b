#pragma once

#include <array>

#include "records/Character/Party.h"
#include "stage/Clip.h"

namespace rudi {

enum class PartySelectStatus { none, set };

/// Lets the player pick the three fighters, in order. The only way out is to accept a full party.
class PartySelectClass {
public:
    explicit PartySelectClass(Stage& stage);

    const ClipPtr view;
    PartySelectStatus partySelectStatus = PartySelectStatus::none;
    std::array<PartySlot, kRosterSize> memberStatus{};  ///< the slots chosen, in roster order

    void PartySelectGo();

private:
    void handlePSclicks(const PointerEvent& tap);
    void resetThePartyScreen();
    void showPicks();

    const ClipPtr BG_;
    std::size_t count_ = 0;
    Handle taps_;
};

}  // namespace rudi

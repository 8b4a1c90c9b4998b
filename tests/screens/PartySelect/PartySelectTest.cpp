/*
 * Picks heroes by tapping them and reads the outcome from memberStatus and the portraits.
 * Accepting works only with three picked; it sets the status and empties the view, and another
 * PartySelectGo starts with nobody chosen.
 */
#include <gmock/gmock.h>

#include "harness/Harness.h"
#include "screens/PartySelect/PartySelectClass.h"

namespace rudi {
namespace {

using enum PartySlot;
using testing::Each;
using testing::ElementsAre;

class PartySelectTest : public testing::Test {
protected:
    PartySelectTest() {
        h.stage.root()->addChild(screen.view);
        screen.PartySelectGo();
    }

    Point portrait(const std::string& member) const { return h.shown(member + "Portrait").at(0)->position(); }

    Harness h;
    PartySelectClass screen{h.stage};
};

TEST_F(PartySelectTest, ThreeDifferentHeroesTakeTheSlotsInTheOrderPicked) {
    ASSERT_TRUE(h.tap("ilvane"));
    EXPECT_FALSE(h.tap("ilvane"));
    ASSERT_TRUE(h.tap("lulu"));
    EXPECT_FALSE(h.tap("acceptButton"));
    ASSERT_TRUE(h.tap("kestro"));
    EXPECT_FALSE(h.tap("billix"));
    EXPECT_EQ(portrait("lulu"), (Point{60, 130}));
    EXPECT_THAT(h.cutTexts(), ElementsAre());

    ASSERT_TRUE(h.tap("acceptButton"));
    EXPECT_EQ(screen.partySelectStatus, PartySelectStatus::set);
    // Places in memberStatus belong to heroes, and the value tells the order of picking: Ilvane
    // was first, Lulu second and Kestro third, so Kestro's place holds char3.
    EXPECT_THAT(screen.memberStatus, ElementsAre(char3, char1, inactive, char2, inactive, inactive, inactive));
    EXPECT_THAT(screen.view->children(), ElementsAre());

    screen.PartySelectGo();
    EXPECT_THAT(screen.memberStatus, Each(inactive));
}

TEST_F(PartySelectTest, ClearStartsTheChoiceOver) {
    // Three picks are dropped by clearButton, so the hero tapped after it gets char1 again.
    for (const char* button : {"vondermeat", "rizevira", "billix", "clearButton", "spiritPrincess"}) {
        ASSERT_TRUE(h.tap(button)) << button;
    }
    EXPECT_THAT(screen.memberStatus, ElementsAre(inactive, inactive, inactive, inactive, inactive, inactive, char1));
    EXPECT_EQ(portrait("billix"), (Point{-100, -100}));
    EXPECT_FALSE(h.tap("acceptButton"));
}

}  // namespace
}  // namespace rudi

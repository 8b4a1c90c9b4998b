/*
 * Taps at random through the menus and then audits the books: no item, book or skill may be lost
 * or doubled, and all that was gained must account for all that was spent. The fixture's
 * constructor fixes the purse and takes snapshots of what is owned; the expect methods compare the
 * present state with these after each round of visits. At the end the state is written, loaded
 * into a fresh game and compared.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/GameFixture.h"
#include "screens/Common/Chapters.h"

namespace rudi {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Enough to buy and learn a good deal, and little enough to run out.
constexpr unsigned kMoney = 60'000;
constexpr unsigned kQuicksilver = 60;
constexpr unsigned kEachMaterial = 250;
constexpr double kSkillPoints = 1200;

const SavedPlace kInTheVillage{true, {"village", 0, {-230, -490}}};

/// A record with its lists of names sorted, as a load brings them back in the catalogue's order.
Json sortedRecord(const GameState& state) {
    Json record = writeRecord(state, kInTheVillage);
    for (Json& value : record) {
        // Only lists of strings are sorted; in lists of numbers or flags the position carries the
        // meaning. The test for empty must come before value[0], which on a non-const Json array
        // would append a null.
        if (value.is_array() && !value.empty() && value[0].is_string()) std::sort(value.begin(), value.end());
    }
    return record;
}

/// Somebody who taps anywhere at all, in the status menu, the library, the shop and the smithy.
class MenuTaps : public GameFixture {
protected:
    MenuTaps() {
        // This must come before the purse is set, because the story itself gives money and skill
        // points, and the audits need the exact starting sums.
        tellTheStory(kPartySelectChapter, state);  // all seven together, with magic and skills
        state.money = kMoney;
        state.quicksilver = kQuicksilver;
        state.matsArray.fill(kEachMaterial);
        for (JobClass& job : state.catalogue.allJobArray) job.jobAvailable = true;
        for (CharacterClass& member : party.charRoster) member.currentSP = kSkillPoints;
        for (const char* family : {"Egg", "Beaumont", "Treason"}) {
            state.weaponArray.push_back(&state.catalogue.weapon(family));
        }
        state.bookArray.push_back(&state.catalogue.book("helo"));
        // The snapshots come after the last push_back, or the additions above would later count as
        // purchases.
        firstItems = ownedItems();
        firstBooks = ownedBooks();
        // These are copies and not pointers, because the smithy raises levels in the catalogue's
        // own entries. They keep the catalogue's order, which expectGoodsPaidFor relies on to find
        // an item's first form by its index.
        for (const EquipClass& item : state.catalogue.allEquipArray) firstForms.push_back(item);
        standAt(kInTheVillage.field);
        field.view->visible = false;
    }

    // Lists the spare items and the three that each member wears. Changing equipment only moves a
    // pointer within this list, so an item that is lost or doubled shows up as a wrong count.
    std::vector<const EquipClass*> ownedItems() const {
        std::vector<const EquipClass*> items(state.weaponArray.begin(), state.weaponArray.end());
        items.insert(items.end(), state.accessoryArray.begin(), state.accessoryArray.end());
        for (const CharacterClass& member : party.charRoster) {
            items.insert(items.end(), {member.charWeapon, member.acc[0], member.acc[1]});
        }
        return items;
    }

    std::vector<const BookClass*> ownedBooks() const {
        std::vector<const BookClass*> books(state.bookArray.begin(), state.bookArray.end());
        for (const CharacterClass& member : party.charRoster) books.push_back(member.book);
        return books;
    }

    // A menu counts as open while its view has children, so tapUntilOut ends once all four views
    // are empty.
    bool inAMenu() const {
        const auto views = {screens.statusMenu.view, screens.magicLibrary.view, screens.vendor.view,
                            screens.blacksmith.view};
        return std::any_of(views.begin(), views.end(), [](const ClipPtr& view) { return !view->children().empty(); });
    }

    void tapUntilOut() {
        for (int taps = 0; inAMenu(); ++taps) {
            // A failed ASSERT leaves only this method, not the test; the test's loop over rounds
            // stops through HasFailure.
            ASSERT_LT(taps, 200'000) << "no way out of " << testing::PrintToString(h.shownTexts());
            h.tap(Point{finger.next() * kStageWidth, finger.next() * kStageHeight});
            h.run(finger.below(3));
            hub.hubMasterController();
        }
    }

    void visitShop(const char* levelName) {
        fieldAsks(GameMapStatus::vendorActivate);
        // The hub has opened the shop for the village, where the party stands. Changing the name
        // and then building the list and the screen again gives another town's stock without
        // travelling there.
        screens.vendor.currentLevelName = levelName;
        screens.vendor.SetVendorList();
        screens.vendor.VendorGo();
        tapUntilOut();
    }

    void expectOneOwnerEach() const {
        const std::vector<const EquipClass*> items = ownedItems();
        for (const EquipClass* item : items) EXPECT_EQ(std::count(items.begin(), items.end(), item), 1);
        EXPECT_THAT(items, testing::IsSupersetOf(firstItems));
        EXPECT_THAT(ownedBooks(), UnorderedElementsAreArray(firstBooks));
        for (const CharacterClass& member : party.charRoster) {
            EXPECT_TRUE(member.charWeapon->isWeapon() && !member.acc[0]->isWeapon() && !member.acc[1]->isWeapon());
        }
    }

    /// Adds what the party has gained to what it has left, in wide numbers so that a purse that wrapped shows.
    void expectGoodsPaidFor() const {
        // For example, a purse of 10 that paid 30 would wrap to 4294967276. Adding the 30 back in
        // unsigned numbers would give 10 again and hide it, while a double gives 4294967306.
        double money = state.money;
        double quicksilver = state.quicksilver;
        std::vector<double> materials(state.matsArray.begin(), state.matsArray.end());
        for (const EquipClass* item : ownedItems()) {
            if (std::find(firstItems.begin(), firstItems.end(), item) == firstItems.end()) {
                money += item->equipCost;
                for (std::size_t i = 0; i < kMaterialCount; ++i) materials[i] += item->equipMatsArray[i];
            }
            EquipClass form = firstForms[static_cast<std::size_t>(item - state.catalogue.allEquipArray.data())];
            // Replays the raises on the copy: an item that went from level 1 to 3 adds the prices
            // of levels 1 and 2. equipSetHandler has to run before the costs are read, since they
            // depend on the level just reached. Raises are counted in money and quicksilver,
            // materials only for new items.
            for (; form.equipLevel < item->equipLevel; ++form.equipLevel) {
                form.equipSetHandler();
                EXPECT_LT(form.equipLevel, form.equipMaxLevel);
                money += form.equipCost;
                quicksilver += form.equipQuicksilverCost;
            }
        }
        EXPECT_EQ(money, kMoney);
        EXPECT_EQ(quicksilver, kQuicksilver);
        EXPECT_THAT(materials, testing::Each(kEachMaterial));
    }

    static void expectSkillsPaidForAndInOnePlace(const CharacterClass& member) {
        double points = member.currentSP;
        std::vector<const SkillClass*> actives;
        for (const SkillClass* skill : member.charSkillList) {
            EXPECT_EQ(std::count(member.charSkillList.begin(), member.charSkillList.end(), skill), 1);
            points += skill->skillSPCost;
            if (!skill->isPassive()) actives.push_back(skill);
        }
        // The sum below would balance even for a debt, as with -100 points left and 1300 spent, so
        // the sign is checked separately.
        EXPECT_GE(member.currentSP, 0);
        EXPECT_EQ(points, kSkillPoints);

        // An active skill is either in the list of those not in use or in one slot, never in both.
        // A passive skill found in either place fails the match too.
        std::vector<const SkillClass*> placed = member.charActiveSkillList;
        for (const SkillClass* skill : member.charSkill) {
            if (!skill->isEmpty()) placed.push_back(skill);
        }
        EXPECT_THAT(placed, UnorderedElementsAreArray(actives));
    }

    // The fixed seed gives the same taps on each run, so a failure can be repeated.
    SeededRandom finger{8};
    std::vector<const EquipClass*> firstItems;
    std::vector<const BookClass*> firstBooks;
    std::vector<EquipClass> firstForms;
};

TEST_F(MenuTaps, KeepEveryItemOnceAndEverythingPaidForAndTheResultSaves) {
    constexpr std::array kTowns = {"village", "seaside", "islandLandia", "clifftown", "mesaValley"};
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        for (const char* town : kTowns) {
            visitShop(town);
            fieldAsks(GameMapStatus::blacksmithActivate);
            tapUntilOut();
        }
        fieldAsks(GameMapStatus::statusMenu);
        tapUntilOut();

        expectOneOwnerEach();
        expectGoodsPaidFor();
        for (const CharacterClass& member : party.charRoster) expectSkillsPaidForAndInOnePlace(member);
    }

    // The run must have got somewhere for the checks above to mean anything.
    const auto anyMember = [this](auto holds) {
        return std::any_of(party.charRoster.begin(), party.charRoster.end(), holds);
    };
    // More items mean that a purchase was made, and less quicksilver that the smithy raised a
    // level.
    EXPECT_GT(ownedItems().size(), firstItems.size());
    EXPECT_LT(state.quicksilver, kQuicksilver);
    EXPECT_TRUE(anyMember([](const CharacterClass& member) { return member.charSkillCount() > 0; }));
    EXPECT_TRUE(anyMember([](const CharacterClass& member) { return member.charJob->jobTitle != "Rookie"; }));
    // The comparison minds the order, so it shows that a book changed hands, although
    // expectOneOwnerEach finds the same set of books.
    EXPECT_NE(ownedBooks(), firstBooks);
    EXPECT_THAT(h.storage.texts, testing::Not(IsEmpty()));

    GameState loaded;
    ASSERT_TRUE(loadRecord(writeRecord(state, kInTheVillage), loaded));
    // A load works out the stats afresh and heals the party, so the played state has to go through
    // the same before the two are compared. The stats come first because healing fills up to the
    // health that they give.
    for (CharacterClass& member : party.charRoster) member.setCharacterStats();
    state.healParty();
    EXPECT_THAT(Json::diff(sortedRecord(state), sortedRecord(loaded)), IsEmpty());
}

}  // namespace
}  // namespace rudi

#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "harness/Harness.h"
#include "records/Catalogue.h"
#include "records/Character/Party.h"

namespace rudi {

/// A dressed party of Rookies, of whom three have joined, and a stage to show its menus on.
class MenuFixture : public testing::Test {
protected:
    MenuFixture() {
        for (EquipClass& item : catalogue.allEquipArray) {
            if (!item.levelIsSaved) continue;
            item.equipLevel = 1;
            item.equipSetHandler();
        }
        for (std::size_t place = 0; place < kRosterSize; ++place) {
            CharacterClass& member = party.charRoster[place];
            member.charAvailable = place < kFighterCount;
            member.charJob = &catalogue.job("Rookie");
            member.charWeapon = &catalogue.allEquipArray[place];
            member.acc = {&catalogue.allEquipArray[12 + place], &catalogue.allEquipArray[20 + place]};
            member.book = &catalogue.allBookArray[place];
            member.setCharacterStats();
            member.heal();
        }
    }

    void TearDown() override { EXPECT_THAT(game.stage.complaints(), testing::IsEmpty()); }

    bool isWorn(const void* item) const {
        return std::any_of(party.charRoster.begin(), party.charRoster.end(), [item](const CharacterClass& member) {
            return item == member.charWeapon || item == member.acc[0] || item == member.acc[1] || item == member.book;
        });
    }

    /// Taps each in turn, and lets what slides in come to rest.
    void tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            ASSERT_TRUE(game.tap(name)) << name << " cannot be tapped";
            game.run(10);
        }
    }

    bool shows(std::string_view name) const { return !game.shown(name).empty(); }
    bool canTap(std::string_view name) const { return shows(name) && game.reach(game.shown(name).front()); }
    std::string textOf(std::string_view name) const { return game.shown(name).at(0)->text(); }
    Point placeOf(std::string_view name) const { return game.shown(name).at(0)->stageMatrix().apply(Point{}); }

    /// No text on screen is cut. With MENU_SCREENSHOTS set to a folder, the page is also saved there to be looked at.
    void expectReadable(const std::string& page) {
        EXPECT_THAT(game.cutTexts(), testing::IsEmpty()) << page;
        EXPECT_THAT(game.smallTexts(), testing::IsEmpty()) << page;
        if (const char* folder = std::getenv("MENU_SCREENSHOTS")) game.screenshot(folder + ("/" + page + ".png"));
    }

    Harness game;
    Catalogue catalogue;
    Party party{catalogue};
};

}  // namespace rudi

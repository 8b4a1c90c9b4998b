/*
 * Joins the monster tables into one list and finds types and genera by key.
 */
#include "records/Mob/Bestiary.h"

#include <vector>

#include "records/GeneralClasses/Lookup.h"
#include "records/Mob/BestiaryTables.h"
#include "stage/Numbers.h"

namespace rudi {

double ByLevel::at(double level) const {
    // A rounded L / 3 at level 5 gives 1.67, then 2.
    const double value = flat + perLevel * level;
    return whole ? roundHalfUp(value) : value;
}

std::span<const MobRow> allMobTypes() {
    // Filled on the first call and never changed afterwards, so spans and row pointers into it
    // stay valid.
    static const std::vector<MobRow> rows = [] {
        using namespace bestiary_tables;
        std::vector<MobRow> all;
        for (const auto table : {regularMonsters(), storyBosses(), lateBosses()}) {
            all.insert(all.end(), table.begin(), table.end());
        }
        return all;
    }();
    return rows;
}

const MobRow* findMobType(std::string_view type) {
    const auto rows = allMobTypes();
    return findRow(rows, &MobRow::type, type);
}

const GenusTemplate* findGenus(std::string_view genus) {
    const auto genera = allGenera();
    return findRow(genera, &GenusTemplate::genus, genus);
}

}  // namespace rudi

/*
 * Scales a fight's total experience by a hero's level and personal bonus, adds up skill points,
 * and tests for a level gain with the same experience figure, so the two can't disagree.
 */
#include "screens/Combat/Rules/Experience.h"

#include "stage/Numbers.h"

namespace rudi {

double experienceFactor(double charLevel, double monsterLevelAverage) {
    // The widest gap is tested first, since it would also pass the later tests. A level 10 hero
    // against an average of 8 fails here (8 > 8) and gets 0.7 from the next line.
    if (charLevel - 2 > monsterLevelAverage) return 0.5;
    if (charLevel - 1 > monsterLevelAverage) return 0.7;
    if (charLevel > monsterLevelAverage) return 0.85;
    return 1;
}

double experienceEarned(const CharacterClass& hero, const BattleRewards& rewards) {
    const double factor = experienceFactor(hero.charLevel, rewards.monsterLevelAverage);
    // `charRawXP` is a share on top of 1, so 0 leaves the total unchanged, whereas `charRawSP`
    // below is a flat amount.
    return roundHalfUp(rewards.totalFightXP * (hero.charRawXP + 1) * factor);
}

double skillPointsEarned(const CharacterClass& hero, const BattleRewards& rewards) {
    return static_cast<double>(rewards.totalFightSP) + hero.charRawSP;
}

bool earnsLevel(const CharacterClass& hero, const BattleRewards& rewards) {
    return hero.currentXP + experienceEarned(hero, rewards) >= hero.nextLevelXP;
}

}  // namespace rudi

#pragma once

namespace rudi {

/// How a monster chooses its action in battle.
enum class MobBehavior {
    none,  ///< Only a record that has never been given a kind.

    melee,
    caster,
    hybrid,
    superHybrid,
    stationaryCaster,
    bigStationary1,
    fullHealer,
    hybridHealer,

    bossBasicDragon,
    bossBillix,
    bossChimericInsect,
    bossCreeper,
    bossCroctoWhale,
    bossCuddles,
    bossCypherDragon,
    bossExecutioner,
    bossFatSpirit,
    bossGeneral,
    bossIceGigant,
    bossMamaSlug,
    bossOctowhaleBrain,
    bossQueen,
    bossRelic,
    bossRiverGuardian,
    bossShade,
    bossSpiderBitch,
    bossSpiritPrincess,
    bossStoneGuardian,
    bossTevla1,
    bossTevlaBody,
    bossTevlaHead,
    bossTevlaSpore,
    bossTheBeast,
    bossVargosh,
    bossVile,
    bossVonderMeat1,
    bossVonderMeat3,
    bossVoodoo,
    bossWarden,
    bossWitch,
    bossWorm,
};

}  // namespace rudi

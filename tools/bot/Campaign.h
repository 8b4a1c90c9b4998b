#pragma once

#include <filesystem>
#include <optional>

#include "bot/Outfitter.h"
#include "bot/Route.h"
#include "bot/Traveller.h"

namespace rudi::bot {

struct Goal {
    std::optional<unsigned> chapter;  ///< without one, the end
    bool quick = false;
    /// Where to keep a save of each chapter, if anywhere. The game is then also saved after each errand.
    std::filesystem::path saves;
    bool saving = false;  ///< saves after each errand, as with `saves`, but keeps nothing
    bool silent = false;  ///< prints no line for each chapter
};

/// Plays from the title along the story's route. Throws `Stuck` if it cannot get on.
class Campaign {
public:
    Campaign(Player& player, Goal goal) : player_(player), goal_(std::move(goal)) {}

    using Detour = std::function<void(const Errand&)>;

    void play();
    /// Continues from the text of a save instead, at the first errand not yet done, and passes by a find that it cannot
    /// reach. `detour` is called before each errand in whose level the party already stands.
    void resume(const std::string& save, const Detour& detour = {});
    /// Where the party is and what it is about, for a report of failure.
    std::string whereabouts() const;

private:
    bool arrived() const { return goal_.chapter && player_.chapter() >= *goal_.chapter; }
    void follow(std::span<const Errand> errands, const Detour& detour = {});
    void run(const Errand& errand);
    void trade(const Errand& errand);
    void challenge(const Errand& errand);
    void train(const Errand& errand);
    /// One move towards a floor, with whatever is worth doing on the way; true once the party stands there.
    bool goTo(std::string_view level, int floor);
    bool loot();
    bool rest(double below);
    void keepUp();
    void report(const std::string& milestone);

    Player& player_;
    Goal goal_;
    Onlooker onlooker_{player_};
    Traveller traveller_{player_, onlooker_};
    Outfitter outfitter_{player_, onlooker_};
    const Errand* errand_ = nullptr;
    unsigned reportedChapter_ = 0;
    bool reunited_ = false;  ///< the party of the reunion chapter is chosen
    bool resumed_ = false;   ///< goes on from a save, which may have left the route's order
    int movesLeft_ = 0;
};

}  // namespace rudi::bot

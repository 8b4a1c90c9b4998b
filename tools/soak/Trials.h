#pragma once

#include <string>
#include <vector>

/// Long runs that try to break or to exhaust the game. Each prints what it did and every fault it found, and says
/// whether all was well.
namespace rudi::soak {

/// Fights every line-up of every level in turn, in both modes, with random parties of about the foes' level.
bool battles(int count);
/// Presses, drags, releases and focus changes at random, starting again from each save in turn, with spoilt and mutated
/// pages in the other slot. A notice that the game was not saved is a fault; with `fullDisk` the store takes no write,
/// so that the trial shows that it sees one.
bool taps(int count, const std::vector<std::string>& saves, bool fullDisk = false);
/// Mutates the saves, guided by the loader's coverage. What it accepts must play and save again.
bool loads(int seconds, const std::vector<std::string>& saves);
/// Makes the save strong, plays the story to its end and sweeps the levels until nothing changes. Every quest must then
/// be done, every chest open and every boss beaten.
bool everything(const std::string& save);
/// Goes on from each save, and from `edits` records of each family of hand edits that the game takes, to what the party
/// can reach in orders of its own rather than the story's route, and saves through the menu after each of `steps`
/// moves. A notice that the game was not saved, a stuck bot or a complaint of the stage is a fault.
bool wanders(int steps, int edits, const std::vector<std::string>& saves);
/// Continues from each save, saving after every step of the story, and must reach the end having saved.
bool resumes(const std::vector<std::string>& saves);

}  // namespace rudi::soak

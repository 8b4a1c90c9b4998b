/*
 * Works out a track's value on a frame by finding the key in force and easing from it towards the
 * next.
 */
#include "stage/ClipDefinition.h"

#include <algorithm>

namespace rudi {

double Track::valueAt(double frame, std::size_t& hint) const {
    if (constant) return keys.front().value;
    // The key in force is the last that is not later than the frame.
    const auto inForce = [&](std::size_t i) {
        return i < keys.size() && keys[i].frame <= frame && (i + 1 == keys.size() || frame < keys[i + 1].frame);
    };
    // Tries the remembered key and then the one after it; a jump elsewhere falls through to the
    // binary search.
    if (!inForce(hint) && !inForce(++hint)) {
        const auto next =
            std::partition_point(keys.begin(), keys.end(), [frame](const Key& k) { return k.frame <= frame; });
        if (next == keys.begin()) {
            hint = 0;
            return keys.front().value;
        }
        hint = static_cast<std::size_t>(next - keys.begin()) - 1;
    }
    const Key& last = keys[hint];
    if (hint + 1 == keys.size()) return last.value;
    const Key& next = keys[hint + 1];
    // The divisor is above zero, as the next key is later than the frame. Frame 6 between keys at
    // 1 and 11 gives 5 / 10.
    return last.value + (next.value - last.value) * eased(next.ease, (frame - last.frame) / (next.frame - last.frame));
}

}  // namespace rudi

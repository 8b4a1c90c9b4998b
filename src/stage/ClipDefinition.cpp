#include "stage/ClipDefinition.h"

#include <algorithm>

namespace rudi {

double Track::valueAt(double frame) const {
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [frame](const Key& k) { return k.frame <= frame; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
}

}  // namespace rudi

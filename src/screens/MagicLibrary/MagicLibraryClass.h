#pragma once

#include <span>

#include "records/Book/BookClass.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"
#include "stage/SoundChannel.h"

namespace rudi {

enum class MagicLibraryStatus { none, active, done };

/// Shows the books that the party has found, with their levels and spells. It changes nothing.
class MagicLibraryClass {
public:
    explicit MagicLibraryClass(Stage& stage);

    const ClipPtr view;
    std::span<const BookClass> books;  ///< the catalogue's own
    MagicLibraryStatus magicLibraryStatus = MagicLibraryStatus::none;

    void MagicLibraryGo();
};

}  // namespace rudi

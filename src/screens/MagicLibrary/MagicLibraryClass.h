#pragma once

#include <span>

#include "records/Book/BookClass.h"
#include "screens/Common/MenuPage.h"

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

private:
    Sequence browseShelves();
    Sequence describe(const BookClass& book);

    Stage& stage_;
    ClickSound clickSound_;
    Sequence visit_;
};

}  // namespace rudi

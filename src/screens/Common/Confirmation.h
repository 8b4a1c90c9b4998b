#pragma once

#include "screens/Common/MenuPage.h"

namespace rudi {

/// Asks before money is spent. For as long as it lives, the page's cost window `vendorWindow2` is down, its answers
/// `yes` and `no` are in, and its `cancelButton` is out of use. Afterwards all are back where the art has them.
class Confirmation {
public:
    struct Slide {
        double fromX = 0;
        double toX = 0;
    };

    Confirmation(const MenuPage& page, Slide yes, Slide no);
    Confirmation(const Confirmation&) = delete;
    ~Confirmation();

    /// Lays a card in the window for as long as the question stands.
    void show(const ClipPtr& card, Point position);

private:
    /// Moves a child of the page, and puts it back on going.
    class Moved {
    public:
        explicit Moved(ClipPtr moved) : clip(std::move(moved)), home_(clip->position()) {}
        Moved(const Moved&) = delete;
        ~Moved() { clip->moveTo(home_); }

        const ClipPtr clip;

    private:
        Point home_;
    };

    const MenuPage& page_;
    Moved window_;
    Moved yes_;
    Moved no_;
    ClipPtr cards_;
    Scope slides_;
};

}  // namespace rudi

/*
 * Shows one page of a longer list and maps a tap back to a list index. `layOut` rebuilds the cards
 * in index order, and `tappedIndex` relies on that order.
 */
#include "screens/Common/PagedList.h"

#include <algorithm>
#include <string>

namespace rudi {

Point ListLayout::placeOf(std::size_t index) const {
    // With 2 columns and 3 rows, index 7 is place 1 of its page: column 0, row 1 by column, but
    // column 1, row 0 by row.
    const std::size_t place = index % perPage();
    const std::size_t column = order == byColumn ? place / rows : place % columns;
    const std::size_t row = order == byColumn ? place % rows : place / columns;
    return {first.x + step.x * static_cast<double>(column), first.y + step.y * static_cast<double>(row)};
}

PagedList::PagedList(const MenuPage& page, const ListLayout& layout, std::size_t count, CardMaker makeCard)
    : page_(page), layout_(layout), count_(count), makeCard_(std::move(makeCard)), cards_(page.child("cards")) {
    layOut();
}

bool PagedList::turnIfTapped() {
    // No bounds are checked here: `layOut` keeps the number in range by hiding the button that
    // would leave it.
    if (page_.tapped(layout_.nextButton)) {
        ++pageNumber_;
    } else if (page_.tapped(layout_.previousButton)) {
        --pageNumber_;
    } else {
        return false;
    }
    layOut();
    return true;
}

std::optional<std::size_t> PagedList::tappedIndex() const {
    const std::vector<ClipPtr>& cards = cards_->children();
    const auto found = std::find(cards.begin(), cards.end(), page_.tap().target);
    if (found == cards.end()) return std::nullopt;
    // On the second page of six, the second card gives 6 + 1 = 7.
    return pageNumber_ * layout_.perPage() + static_cast<std::size_t>(found - cards.begin());
}

void PagedList::layOut() {
    const std::size_t first = pageNumber_ * layout_.perPage();
    const std::size_t end = std::min(first + layout_.perPage(), count_);
    cards_->removeChildren();
    for (std::size_t index = first; index < end; ++index) {
        const ClipPtr card = makeCard_(index);
        card->moveTo(layout_.placeOf(index));
        cards_->addChild(card);
    }

    // Rounds up: 14 cards at 6 a page give 19 / 6 = 3 pages. An empty list gives 0, so both
    // buttons are hidden and the page text is blank.
    const std::size_t pages = (count_ + layout_.perPage() - 1) / layout_.perPage();
    page_.show(layout_.previousButton, pageNumber_ > 0);
    page_.show(layout_.nextButton, end < count_);
    page_.write("pageText", pages > 1 ? std::to_string(pageNumber_ + 1) + " / " + std::to_string(pages) : "");
}

}  // namespace rudi

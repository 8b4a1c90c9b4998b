#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "screens/Common/MenuPage.h"

namespace rudi {

/// Where the cards of one page of a list lie, and which children of the page turn it.
struct ListLayout {
    enum Order { byColumn, byRow };

    Point first;
    Point step;
    std::size_t columns = 1;
    std::size_t rows = 1;
    Order order = byColumn;
    std::string_view previousButton = "previousButton";
    std::string_view nextButton = "nextButton";

    std::size_t perPage() const { return columns * rows; }
    Point placeOf(std::size_t index) const;
};

/// Shows a list of cards a page at a time, in the child `cards` of a menu page, and numbers the page in `pageText`.
class PagedList {
public:
    using CardMaker = std::function<ClipPtr(std::size_t index)>;

    /// Shows the first page. The menu page must outlive the list.
    PagedList(const MenuPage& page, const ListLayout& layout, std::size_t count, CardMaker makeCard);

    /// Turns the page if the menu page's last tap was on a paging button, and says whether it was.
    bool turnIfTapped();
    /// The place in the list of the card that the menu page's last tap hit.
    std::optional<std::size_t> tappedIndex() const;
    /// Makes the cards of the present page anew.
    void layOut();

private:
    const MenuPage& page_;
    ListLayout layout_;
    std::size_t count_;
    CardMaker makeCard_;
    ClipPtr cards_;
    std::size_t pageNumber_ = 0;
};

}  // namespace rudi

/*
 * Holds finished rasters in a list ordered by last use, beside a map from key to list position,
 * and counts their bytes against a budget. A hit moves its entry to the front; a miss makes the
 * raster, drops older entries until it fits, then stores it. List, map and byte counts have to
 * change together.
 */
#include "platform/RasterCache.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace rudi {
namespace {

std::size_t bytesOf(const Raster& raster) {
    return RasterCache::bytesFor(raster.area);
}

}  // namespace

void noteIfOpaque(Raster& raster) {
    cairo_surface_t* pixels = raster.pixels.get();
    if (pixels == nullptr || cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32) return;
    cairo_surface_flush(pixels);
    const int width = cairo_image_surface_get_width(pixels);
    const int height = cairo_image_surface_get_height(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    unsigned char* data = cairo_image_surface_get_data(pixels);
    if (data == nullptr || width == 0 || height == 0) return;
    // Most rasters have a clear corner, and are passed over at their first pixel.
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        if (!std::all_of(row, row + width, [](std::uint32_t pixel) { return pixel >> 24U == 0xff; })) return;
    }
    // The view borrows the memory of `pixels` without owning it, so `pixels` has to outlive it.
    raster.opaque = Surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, width, height, stride));
}

std::size_t RasterCache::bytesFor(const Rect& area) {
    constexpr std::size_t kOverhead = 1024;
    // A tile of 256 by 256 counts as 262144 + 1024 = 263168 bytes.
    return static_cast<std::size_t>(area.width * area.height) * 4 + kOverhead;
}

void RasterCache::drop(Entries::iterator entry) {
    bytes_ -= bytesOf(entry->second);
    if (entry->first.tile) tileBytes_ -= bytesOf(entry->second);
    // The map entry goes first, since the key passed here lives in the list entry.
    index_.erase(entry->first);
    entries_.erase(entry);
}

void RasterCache::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > mostBytes_ && !entries_.empty()) {
        auto oldest = std::prev(entries_.end());
        // While tiles hold no more than their share, the search passes over them to the least
        // recently used entry of another kind.
        if (tileBytes_ <= keptTiles_) {
            while (oldest != entries_.begin() && oldest->first.tile) --oldest;
            if (oldest->first.tile) oldest = std::prev(entries_.end());  // there are only tiles
        }
        drop(oldest);
    }
}

const Raster* RasterCache::use(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Relinking the node, rather than copying it, keeps the iterators in the map valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

const Raster& RasterCache::get(const Key& key, const std::function<Raster()>& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }
    Raster raster = make();  // may itself use the cache
    noteIfOpaque(raster);
    // Done before the raster is added, so that it cannot be dropped itself; one larger than the
    // whole budget empties the cache and is still kept.
    makeRoom(bytesOf(raster));
    bytes_ += bytesOf(raster);
    if (key.tile) tileBytes_ += bytesOf(raster);
    entries_.emplace_front(key, std::move(raster));
    index_.emplace(key, entries_.begin());
    return entries_.front().second;
}

}  // namespace rudi

#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "platform/Cairo.h"

namespace rudi {

/// Pixels, and where they lie in the scaled coordinates of what they show.
struct Raster {
    Surface pixels;
    Rect area;
    /// The same pixels seen as having no alpha, where every one of them is opaque, as the tiles of a floor's ground
    /// and the backgrounds of battles are: painted over something, they are copied rather than blended.
    Surface opaque = {};
};

/// Gives the raster its view without alpha if all its pixels are opaque.
void noteIfOpaque(Raster& raster);

/// Keeps the rasters used last, up to a number of bytes.
class RasterCache {
public:
    struct Key {
        std::shared_ptr<const void> source;  ///< a drawing or scenery, kept alive so that its address stays its own
        double scaleX = 1;
        double scaleY = 1;
        int column = 0;  ///< of a tile
        int row = 0;
        std::string text;   ///< all that tells one text from another
        bool tile = false;  ///< of a floor's scenery

        auto operator<=>(const Key&) const = default;
    };

    /// Up to `keptTiles` bytes of tiles are dropped only after all else: a battle's rasters, made while the floor
    /// waits, would otherwise push out the tiles that it shows again after the battle.
    RasterCache(std::size_t mostBytes, std::size_t keptTiles = 0) : mostBytes_(mostBytes), keptTiles_(keptTiles) {}

    /// The raster stays valid until the next call.
    const Raster& get(const Key& key, const std::function<Raster()>& make);
    bool has(const Key& key) const { return index_.contains(key); }
    /// The raster if it is kept, or null, without counting it as used: so that several threads may look at once while
    /// none changes the cache.
    const Raster* find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    /// What a raster of that size counts for.
    static std::size_t bytesFor(const Rect& area);
    /// Drops the rasters used longest ago until `bytes` more fit.
    void makeRoom(std::size_t bytes);

    /// The raster if it is kept, or null. It counts as used now, so that what is made next does not push it out.
    const Raster* use(const Key& key);
    std::size_t bytes() const { return bytes_; }
    std::size_t mostBytes() const { return mostBytes_; }

private:
    using Entries = std::list<std::pair<Key, Raster>>;

    void drop(Entries::iterator entry);

    std::size_t mostBytes_;
    std::size_t keptTiles_;
    std::size_t bytes_ = 0;
    std::size_t tileBytes_ = 0;
    Entries entries_;  ///< the latest first
    std::map<Key, Entries::iterator> index_;
};

}  // namespace rudi

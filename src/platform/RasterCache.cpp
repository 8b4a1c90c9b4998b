#include "platform/RasterCache.h"

namespace rudi {
namespace {

std::size_t bytesOf(const Raster& raster) {
    return RasterCache::bytesFor(raster.area);
}

}  // namespace

std::size_t RasterCache::bytesFor(const Rect& area) {
    constexpr std::size_t kOverhead = 1024;
    return static_cast<std::size_t>(area.width * area.height) * 4 + kOverhead;
}

void RasterCache::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > mostBytes_ && !entries_.empty()) {
        bytes_ -= bytesOf(entries_.back().second);
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

const Raster* RasterCache::use(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

const Raster& RasterCache::get(const Key& key, const std::function<Raster()>& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }
    Raster raster = make();  // may itself use the cache
    makeRoom(bytesOf(raster));
    bytes_ += bytesOf(raster);
    entries_.emplace_front(key, std::move(raster));
    index_.emplace(key, entries_.begin());
    return entries_.front().second;
}

}  // namespace rudi

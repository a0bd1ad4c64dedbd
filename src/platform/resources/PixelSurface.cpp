/*
 * Keeps CPU-edited pictures findable by path and tells readers which part changed. Create stores a
 * weak reference in a registry shared by the process, so Find can hand out a live surface without
 * the registry keeping it alive, and the destructor removes the entry. MarkDirty adds clipped
 * rectangles to a ring of 64 changes, which ChangedSince joins for a reader that passes the
 * version it last saw.
 */
#include "resources/PixelSurface.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

std::map<std::string, std::weak_ptr<PixelSurface>, std::less<>>& Registry() {
    static std::map<std::string, std::weak_ptr<PixelSurface>, std::less<>> registry;
    return registry;
}

std::uint64_t& NextSerial() {
    static std::uint64_t next = 1;
    return next;
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelSurface::PixelSurface(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

std::shared_ptr<PixelSurface> PixelSurface::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return nullptr;
    std::shared_ptr<PixelSurface> surface(new PixelSurface(width, height));
    surface->serial_ = NextSerial()++;
    surface->path_ = std::string(PATH_PREFIX) + std::to_string(surface->serial_);
    Registry()[surface->path_] = surface;
    return surface;
}

std::shared_ptr<PixelSurface> PixelSurface::Find(std::string_view path) {
    auto& registry = Registry();
    auto it = registry.find(path);
    return it == registry.end() ? nullptr : it->second.lock();
}

bool PixelSurface::IsSurfacePath(std::string_view path) {
    return path.starts_with(PATH_PREFIX);
}

PixelSurface::~PixelSurface() {
    Registry().erase(path_);
}

void PixelSurface::MarkDirty(PixelRect r) {
    // Both corners are clamped, so on a surface 100 wide, x = 90 with w = 20 keeps 90 to 100; a
    // rect wholly outside leaves the version alone.
    int x0 = std::clamp(r.x, 0, width_), y0 = std::clamp(r.y, 0, height_);
    int x1 = std::clamp(r.x + r.w, 0, width_), y1 = std::clamp(r.y + r.h, 0, height_);
    if (x1 <= x0 || y1 <= y0) return;
    ++version_;
    Change change{version_, {x0, y0, x1 - x0, y1 - y0}};
    if (log_.size() < LOG_SIZE) {
        log_.push_back(change);
    } else {
        log_[logNext_] = change;
    }
    logNext_ = (logNext_ + 1) % LOG_SIZE;
}

PixelRect PixelSurface::ChangedSince(std::uint64_t since) const {
    if (since >= version_) return {};
    // The oldest version the log still covers: older readers get everything.
    std::uint64_t oldest = version_;
    PixelRect out;
    for (const Change& c : log_) {
        oldest = std::min(oldest, c.version);
        if (c.version > since) out = out.United(c.rect);
    }
    // With versions 10 to 73 in the ring, since = 9 is still covered, but since = 8 has lost
    // change 9, so the whole surface is returned.
    if (log_.empty() || since + 1 < oldest) return {0, 0, width_, height_};
    return out;
}

}  // namespace engine

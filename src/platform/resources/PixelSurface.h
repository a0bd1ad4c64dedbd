// PixelSurface: a picture the game changes on the CPU while it is shown (a
// makeup card being wiped). It is addressed like any sprite, by a resource
// path under "Runtime/Surface/", and remembers which rectangles changed
// since each version, so that a renderer re-uploads only those. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    // The smallest rect holding both (an empty one adds nothing).
    PixelRect United(const PixelRect& other) const;
};

class PixelSurface {
public:
    static constexpr const char* PATH_PREFIX = "Runtime/Surface/";
    // Larger sides are refused, so a bad size cannot ask for gigabytes.
    static constexpr int MAX_SIDE = 4096;

    // A new transparent surface, registered under a path of its own; null
    // for a size that is empty or too large.
    static std::shared_ptr<PixelSurface> Create(int width, int height);
    // The live surface at a path, or null.
    static std::shared_ptr<PixelSurface> Find(std::string_view path);
    static bool IsSurfacePath(std::string_view path);
    ~PixelSurface();
    PixelSurface(const PixelSurface&) = delete;
    PixelSurface& operator=(const PixelSurface&) = delete;

    const std::string& path() const { return path_; }
    // Different for every surface ever made, so a cached copy of a dead
    // surface is never taken for a new one at the same size.
    std::uint64_t serial() const { return serial_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Straight RGBA, rows from the top, width * 4 bytes a row.
    std::uint8_t* pixels() { return rgba_.data(); }
    const std::uint8_t* pixels() const { return rgba_.data(); }
    int pitch() const { return width_ * 4; }

    // Records a change (clipped to the surface) and starts a new version.
    void MarkDirty(PixelRect rect);
    void MarkAllDirty() { MarkDirty({0, 0, width_, height_}); }
    std::uint64_t version() const { return version_; }
    // What changed after version `since`: empty when nothing did; the whole
    // surface when `since` is older than the changes remembered.
    PixelRect ChangedSince(std::uint64_t since) const;

private:
    PixelSurface(int width, int height);

    static constexpr std::size_t LOG_SIZE = 64;
    struct Change {
        std::uint64_t version;
        PixelRect rect;
    };

    std::string path_;
    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t version_ = 1;
    std::vector<Change> log_;  // ring of the latest changes
    std::size_t logNext_ = 0;
};

}  // namespace engine

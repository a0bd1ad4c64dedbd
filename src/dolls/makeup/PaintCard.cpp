/*
 * Keeps two RGBA buffers of equal size: cover_, the full look, and the surface shown on screen.
 * SetSurface builds the first from a sprite or a plain oval, creates the second, and must run
 * before the others have any effect. Fill copies cover to surface, Wipe zeroes discs of the
 * surface, and Update turns the held pointer into such wipes. counted_ and covered_ are kept in
 * step with the pixels, so Progress needs no scan.
 */
#include "dolls/makeup/PaintCard.h"

#include <algorithm>
#include <cmath>

#include "resources/PixelSurface.h"
#include "runtime/GameObject.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/RenderServices.h"

namespace {

constexpr float DOLL_WIDTH = 600.0f;
constexpr float DOLL_HEIGHT = 1000.0f;

}  // namespace

void PaintCard::Awake() {
    Picture();
}

engine::Image& PaintCard::Picture() {
    // Made on first need: a card is given its surface before it first wakes.
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) {
        image = gameObject()->AddComponent<engine::Image>();
        // The card takes no pointer events itself; Update polls the EventSystem, so presses can
        // reach what lies behind.
        image->raycastTarget = false;
    }
    // Without a surface there is nothing to draw (an empty sprite would be a white box).
    image->SetEnabled(surface_ != nullptr);
    if (surface_) image->sprite = surface_->path();
    return *image;
}

void PaintCard::Place(float x, float y, float w, float h) {
    auto& rt = engine::RectTransform::Of(*gameObject());
    // Both anchors sit on the parent's top-left corner, which makes sizeDelta the plain size. y
    // counts down in doll units but up in anchored positions, so 300 becomes -300.
    rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt.SetPivot({0.0f, 1.0f});
    rt.SetAnchoredPosition({x, -y});
    rt.SetSizeDelta({w, h});
}

void PaintCard::BuildFallback(int width, int height) {
    cover_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    float rx = width / 2.0f, ry = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are scaled so that the oval's edge lies at distance 1. In a 200 by 100
            // cover, pixel (0, 0) gives about (-0.995, -0.99), whose squares sum to 1.97, so it
            // stays transparent.
            float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            if (dx * dx + dy * dy > 1.0f) continue;
            std::uint8_t* p = cover_.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = static_cast<std::uint8_t>(fallbackColor.r * 255.0f);
            p[1] = static_cast<std::uint8_t>(fallbackColor.g * 255.0f);
            p[2] = static_cast<std::uint8_t>(fallbackColor.b * 255.0f);
            p[3] = static_cast<std::uint8_t>(fallbackColor.a * 255.0f);
        }
    }
}

void PaintCard::SetSurface(const std::string& sprite) {
    surfaceSprite_ = sprite;
    engine::RenderServices::Pixels source;
    bool read = !sprite.empty() &&
                engine::RenderServices::Current().ReadSpritePixels(
                    sprite, static_cast<int>(DOLL_WIDTH), static_cast<int>(DOLL_HEIGHT), source);
    // The bounds start inverted; if no pixel has any alpha, maxX stays -1 and the fallback oval is
    // used, just as when the read fails.
    int minX = source.width, minY = source.height, maxX = -1, maxY = -1;
    if (read) {
        for (int y = 0; y < source.height; ++y) {
            for (int x = 0; x < source.width; ++x) {
                if (source.rgba[(static_cast<std::size_t>(y) * source.width + x) * 4 + 3] == 0)
                    continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    }
    float unitsX = 0, unitsY = 0, unitsW = 0, unitsH = 0;
    int width = 0, height = 0;
    if (read && maxX >= 0) {
        // The opaque part of the picture, in doll units, a unit of margin round it.
        float sx = source.width / DOLL_WIDTH, sy = source.height / DOLL_HEIGHT;
        // With a source 1200 wide, sx is 2. Opaque columns 500 to 699 give unitsX 249 and a right
        // edge of 351, hence unitsW 102 and 204 card pixels. The + 1 on maxX turns the last opaque
        // column into an exclusive edge, and the clamps keep the margin on the doll.
        unitsX = std::max(0.0f, std::floor(minX / sx) - 1.0f);
        unitsY = std::max(0.0f, std::floor(minY / sy) - 1.0f);
        unitsW = std::min(DOLL_WIDTH, std::ceil((maxX + 1) / sx) + 1.0f) - unitsX;
        unitsH = std::min(DOLL_HEIGHT, std::ceil((maxY + 1) / sy) + 1.0f) - unitsY;
        width = std::max(1, static_cast<int>(std::ceil(unitsW * PIXELS_PER_UNIT)));
        height = std::max(1, static_cast<int>(std::ceil(unitsH * PIXELS_PER_UNIT)));
        cover_.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (int y = 0; y < height; ++y) {
            // Nearest-pixel sampling from the centre of each card pixel: in that example column 0
            // maps to (249 + 0.25) * 2, so source column 498. The min keeps rounding at the far
            // edge inside the source.
            int srcY = std::min(source.height - 1,
                                static_cast<int>((unitsY + (y + 0.5f) / PIXELS_PER_UNIT) * sy));
            for (int x = 0; x < width; ++x) {
                int srcX = std::min(source.width - 1,
                                    static_cast<int>((unitsX + (x + 0.5f) / PIXELS_PER_UNIT) * sx));
                std::copy_n(
                    source.rgba.data() + (static_cast<std::size_t>(srcY) * source.width + srcX) * 4,
                    4, cover_.data() + (static_cast<std::size_t>(y) * width + x) * 4);
            }
        }
    } else {
        unitsX = fallbackPosition.x, unitsY = fallbackPosition.y;
        unitsW = fallbackSize.x, unitsH = fallbackSize.y;
        width = std::max(1, static_cast<int>(unitsW * PIXELS_PER_UNIT));
        height = std::max(1, static_cast<int>(unitsH * PIXELS_PER_UNIT));
        BuildFallback(width, height);
    }
    counted_ = 0;
    // Faint edge pixels below COUNT_ALPHA are drawn and wiped like the rest but never enter the
    // count, so leftovers of them do not hold the progress up.
    for (std::size_t i = 3; i < cover_.size(); i += 4) counted_ += cover_[i] >= COUNT_ALPHA ? 1 : 0;
    // The surface must have the size of cover_: Fill copies the whole buffer across and Wipe uses
    // one index for both.
    surface_ = engine::PixelSurface::Create(width, height);
    Place(unitsX, unitsY, unitsW, unitsH);
    Picture().sprite = surface_ ? surface_->path() : std::string();
    Clear();
}

void PaintCard::Fill() {
    if (!surface_) return;
    std::copy(cover_.begin(), cover_.end(), surface_->pixels());
    surface_->MarkAllDirty();
    covered_ = counted_;
}

void PaintCard::Clear() {
    if (!surface_) return;
    std::fill_n(surface_->pixels(),
                static_cast<std::size_t>(surface_->width()) * surface_->height() * 4, 0);
    surface_->MarkAllDirty();
    covered_ = 0;
}

float PaintCard::Progress() const {
    // Guards the division for a cover without counted pixels. Otherwise 2000 of 5000 pixels left
    // gives 0.4.
    if (counted_ == 0) return covered_ > 0 ? 1.0f : 0.0f;
    if (covered_ == counted_) return 1.0f;
    return static_cast<float>(covered_) / static_cast<float>(counted_);
}

// Maps through the card's local space: on a card of 100 by 50 units with a 200 by 100 surface,
// local (25, -10) becomes pixel (50, 20). Points off the card give coordinates outside the
// surface, which Wipe clips.
engine::Vec2 PaintCard::PixelOfCanvasPoint(engine::Vec2 canvasPoint) const {
    auto& rt = engine::RectTransform::Of(*gameObject());
    engine::Vec2 local = rt.CanvasPointToLocal(canvasPoint);
    engine::Vec2 size = rt.size();
    if (!surface_ || size.x <= 0.0f || size.y <= 0.0f) return {-1.0f, -1.0f};
    // The pivot is the top-left corner: x grows right, y grows up (negative inside).
    return {local.x / size.x * surface_->width(), -local.y / size.y * surface_->height()};
}

void PaintCard::Wipe(float cx, float cy) {
    if (!surface_) return;
    auto& rt = engine::RectTransform::Of(*gameObject());
    engine::Vec2 size = rt.size();
    // The brush is given in units but the disc is cut in pixels: 9 units on a card 100 wide with a
    // 200 pixel surface is a radius of 18.
    float r = size.x > 0.0f ? brushRadius * surface_->width() / size.x : brushRadius;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - r))),
        x1 = std::min(surface_->width(), static_cast<int>(std::ceil(cx + r)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - r))),
        y1 = std::min(surface_->height(), static_cast<int>(std::ceil(cy + r)));
    // x1 and y1 are exclusive, so a brush wholly off the card leaves an empty box and stops here.
    if (x1 <= x0 || y1 <= y0) return;
    std::uint8_t* pixels = surface_->pixels();
    bool changed = false;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy > r * r) continue;
            std::size_t at = (static_cast<std::size_t>(y) * surface_->width() + x) * 4;
            // Skipping pixels already wiped means overlapping discs lower covered_ only once per
            // pixel.
            if (pixels[at + 3] == 0) continue;
            if (pixels[at + 3] >= COUNT_ALPHA && cover_[at + 3] >= COUNT_ALPHA) --covered_;
            std::fill_n(pixels + at, 4, 0);
            changed = true;
        }
    }
    // A pass over bare card uploads nothing.
    if (changed) surface_->MarkDirty({x0, y0, x1 - x0, y1 - y0});
}

void PaintCard::WipeStroke(engine::Vec2 from, engine::Vec2 to) {
    float r = std::max(1.0f, brushRadius * 0.5f);
    float length = std::hypot(to.x - from.x, to.y - from.y);
    int steps = std::max(1, static_cast<int>(std::ceil(length / r)));
    // Starts at 1 because the caller has already wiped the start point. With brushRadius 9 the
    // discs are at most 4.5 pixels apart, so a 45 pixel stroke takes 10 steps and leaves no gaps
    // even when the pointer jumps far in a frame.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Wipe(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
}

void PaintCard::WipeAtCanvasPoint(engine::Vec2 canvasPoint) {
    engine::Vec2 p = PixelOfCanvasPoint(canvasPoint);
    Wipe(p.x, p.y);
}

void PaintCard::Update() {
    engine::EventSystem& events = engine::EventSystem::Get();
    if (!surface_ || !events.IsPointerHeld()) {
        // Forgetting the last point on release makes the next press begin with a single disc
        // instead of a stroke across the card from the old spot.
        hasLast_ = false;
        return;
    }
    engine::Vec2 p = PixelOfCanvasPoint(events.pointerPosition());
    if (hasLast_) {
        if (p.x != last_.x || p.y != last_.y) WipeStroke(last_, p);
    } else {
        Wipe(p.x, p.y);
    }
    last_ = p;
    hasLast_ = true;
}

// PaintCard: a makeup card over the doll's face. A fill covers it with its
// surface picture (the look before the new makeup); where the pointer is
// held and moves over the card the brush wipes the cover away, revealing
// the makeup underneath. Progress is the share still covered: exactly 1
// right after a fill, 0 after a clear. The card is a PixelSurface, so the
// renderer re-uploads only the wiped rectangles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class Image;
class PixelSurface;
}  // namespace engine

class PaintCard : public engine::Component {
public:
    // Surface pixels per unit of the doll canvas.
    static constexpr float PIXELS_PER_UNIT = 2.0f;
    // A cover pixel at least this opaque counts toward the progress.
    static constexpr std::uint8_t COUNT_ALPHA = 96;

    // Brush radius in the card's own units (the doll canvas's).
    float brushRadius = 9.0f;
    // Where the card sits on the doll when its picture cannot be read
    // (no renderer): a soft oval of fallbackColor over this rect of the
    // doll canvas (x, y from the top left).
    engine::Vec2 fallbackPosition{250.0f, 300.0f};
    engine::Vec2 fallbackSize{100.0f, 50.0f};
    engine::Color fallbackColor{0.85f, 0.45f, 0.55f, 1.0f};

    void Awake() override;
    void Update() override;

    // The cover picture; the card takes its place and size from the
    // picture's opaque part. The card starts clear.
    void SetSurface(const std::string& sprite);
    const std::string& surfaceSprite() const { return surfaceSprite_; }
    void Fill();
    void Clear();
    float Progress() const;
    // Wipes along a stroke between two points in card pixels.
    void WipeStroke(engine::Vec2 from, engine::Vec2 to);
    // Wipes a disc around a canvas point (the automation and tests use it).
    void WipeAtCanvasPoint(engine::Vec2 canvasPoint);

    const engine::PixelSurface* surface() const { return surface_.get(); }
    engine::Vec2 PixelOfCanvasPoint(engine::Vec2 canvasPoint) const;

private:
    void Wipe(float cx, float cy);
    void BuildFallback(int width, int height);
    void Place(float x, float y, float w, float h);
    engine::Image& Picture();

    std::string surfaceSprite_;
    std::shared_ptr<engine::PixelSurface> surface_;
    std::vector<std::uint8_t> cover_;  // the filled look, RGBA
    int counted_ = 0;                  // cover pixels that count
    int covered_ = 0;                  // of those, still on the card
    bool hasLast_ = false;
    engine::Vec2 last_;
};

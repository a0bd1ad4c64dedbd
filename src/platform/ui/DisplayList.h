// DisplayList: what one frame of the UI looks like, as a flat list of draw
// commands in canvas units (the 1080 x 1920 reference canvas, y down, origin
// top-left). The UI layer builds it from the object tree; a render backend
// (SDL window, off-screen surface) draws it. Nothing here knows SDL.
#pragma once

#include <string>
#include <vector>

#include "runtime/Math.h"
#include "ui/RectOffset.h"

namespace engine {

struct CanvasRect {
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float w = 0.0f;
    float h = 0.0f;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawCommand {
    enum class Kind { Sprite, Text, SolidRect };
    Kind kind = Kind::Sprite;

    // Where: the unrotated rectangle, then a rotation in degrees (clockwise
    // on screen) about `pivot`, a point in canvas units.
    CanvasRect rect;
    float rotation = 0.0f;
    Vec2 pivot;
    bool flipX = false;
    bool flipY = false;
    Color color;  // tint and alpha multiplied into the sprite or text

    // Sprite: resource path of the picture ("UI/button_primary"); empty draws
    // a solid rectangle of `color`.
    std::string sprite;
    bool tiled = false;
    // Tiled: size of one tile in canvas units; tiles start at the rect's
    // top-left corner (hit tests on tiled images assume the same).
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    // Sliced: the sprite's border (in its natural units, times sliceScale on
    // screen) keeps its size at the corners and edges; the middle stretches.
    bool sliced = false;
    RectOffset sliceBorder;
    float sliceScale = 1.0f;
    bool filled = false;  // filled image: only a part is drawn
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    // Text.
    std::string text;
    std::string font;   // resource path or empty for the default font
    int fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;

    // Clip rectangle (scroll view masks); w <= 0 means none.
    CanvasRect clip;
};

struct DisplayList {
    float canvasWidth = 1080.0f;
    float canvasHeight = 1920.0f;
    Color clearColor{0.98f, 0.93f, 0.95f, 1.0f};
    std::vector<DrawCommand> commands;
};

}  // namespace engine

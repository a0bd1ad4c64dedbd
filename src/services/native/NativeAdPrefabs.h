// NativeAdPrefabs: the native-ad card the screens place — a typed slot with
// its placeholder and filled view, or a native panel — laid out once here so
// every screen shows native ads alike.
#pragma once

#include <string>

#include "runtime/Math.h"
#include "services/native/TypeNativeAd.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class NativeAdPanel;

namespace Extensions::NativeAdAdmob {

class NativeAdFacade;

class NativeAdPrefabs {
public:
    static constexpr engine::Vec2 CARD_SIZE{980.0f, 320.0f};

    // A slot at `pos` (from the parent's centre, y up), built and then shown;
    // `gate`, when given, is the popup it waits for.
    static NativeAdFacade* BuildSlot(engine::RectTransform* parent, TypeNativeAd type,
                                     engine::Vec2 pos, engine::GameObject* gate = nullptr);
    // A panel at `pos` for `placement`, hidden until a native ad fills it.
    static NativeAdPanel* BuildPanel(engine::RectTransform* parent, const std::string& placement,
                                     engine::Vec2 pos);
};

}  // namespace Extensions::NativeAdAdmob

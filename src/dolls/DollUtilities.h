// DollUtilities: stateless helpers shared by the doll screens and others —
// the slot rules, weighted choice and shuffling, the day string, device size
// tests, the gallery file name, URL escaping and the feedback mail link.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Math.h"
#include "runtime/Random.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class DollUtilities {
public:
    static bool isNotAllowNone(int slot);
    static bool isFaceNotAllowNone(int slot);
    static bool isFaceDecore(int slot);
    static bool isMakeupTab(int slot);

    // A weighted index: index i is drawn with probability weight i / sum.
    // When the draw runs past the end (all weights 0) the last index is
    // returned; an empty list gives -1.
    static int ChooseRandom(const std::vector<float>& probs);

    // In-place shuffle with the shuffle generator (seeded once per run).
    template <class List>
    static void Shuffle(List& list) {
        auto& gen = engine::Random::ShuffleGenerator();
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = gen.Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // The local date as a day string (1 March 2024 gives "202431").
    static std::string GetTodayString();
    static float DeviceDiagonalSizeInInches();
    static bool isTablet();
    // "decore_" + local time as yyyyMMddHHmmss.
    static std::string GetFileName();
    // A sprite (a resource path) for PNG bytes, kept in the cache folder; ""
    // for an empty array or bytes that are not a PNG.
    static std::string LoadPNG(const std::vector<unsigned char>& fileData);
    // Screen point (pixels, from the top-left) to a world point at depth 90,
    // and a world point back to a screen point at depth 0. The game's
    // cameras are orthographic over the canvas, so the camera only names
    // which view is meant.
    static engine::Vec3 GetWorldPosition(const engine::Camera* camera, engine::Vec3 inputPosition);
    static engine::Vec3 GetScreenPosition(const engine::Camera* camera, engine::Vec3 inputPosition);
    // Centres rect on parent at the parent's position, sized to the parent
    // plus 800 by 400, then puts it under parent.
    static void SetAndStretchToParentSize(engine::RectTransform* rect,
                                          engine::RectTransform* parent);
    // URL-escape, with spaces as %20.
    static std::string MyEscapeURL(std::string_view url);
    // Opens a feedback mail with the product name and version in the subject.
    static bool OpenFeedback();
    // Asks for gallery write access (granted on desktop), stores the answer
    // in the profile and reports it.
    static void RequestAccess(const std::function<void(bool)>& onCompleted);
};

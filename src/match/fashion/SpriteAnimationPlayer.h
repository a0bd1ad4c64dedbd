// SpriteAnimationPlayer: plays the clips of a SpriteAnimationData on the
// tween layer. Each track is an image under the player, made on first use
// and shared by every clip that names it; a clip tweens each track from
// keyframe to keyframe and reports its end once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "match/fashion/SpriteAnimationData.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class SpriteAnimationPlayer : public engine::Component {
public:
    std::shared_ptr<const SpriteAnimationData> data;

    // False (and onComplete never runs) when there is no such clip.
    bool Play(const std::string& clip, std::function<void()> onComplete);
    // Stops every track and puts it at its first keyframe of the first clip.
    void ResetToSetupPose();
    const std::string& playing() const { return playing_; }

private:
    engine::Image* Track(const SpriteTrack& track);
    static void Pose(engine::Image& image, const SpriteKeyframe& key);
    std::map<std::string, engine::Ref<engine::Image>> tracks_;
    std::string playing_;
    int run_ = 0;
};

/*
 * Turns keyframes into tweens on images that are created once per track name and then reused.
 * Starting a clip poses each keyed track at its first key, queues one set of position, scale and
 * alpha tweens per pair of neighbouring keys, and sets a timer for the clip's end. A run number
 * ties that timer to its own start, so a later play or a reset silences the earlier completion.
 */
#include "match/fashion/SpriteAnimationPlayer.h"

#include <algorithm>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

void SpriteAnimationPlayer::Pose(engine::Image& image, const SpriteKeyframe& key) {
    auto* rt = image.gameObject()->GetComponent<engine::RectTransform>();
    if (rt) rt->SetAnchoredPosition({key.x, key.y});
    image.transform().SetLocalScale({key.scale, key.scale, 1.0f});
    image.color.a = key.alpha;
}

engine::Image* SpriteAnimationPlayer::Track(const SpriteTrack& track) {
    // An entry whose image no longer exists fails this test, and a new image then replaces it
    // under the same name.
    if (auto it = tracks_.find(track.name); it != tracks_.end() && it->second)
        return it->second.get();
    engine::RectTransform* rt =
        UiRect::Create(track.name, gameObject(), UiPlace::At({0, 0}, {track.width, track.height}));
    engine::Image* image = UiImage::Add(rt, track.sprite, false);
    tracks_[track.name] = image;
    return image;
}

bool SpriteAnimationPlayer::Play(const std::string& clipName, std::function<void()> onComplete) {
    const SpriteClip* clip = data ? data->Find(clipName) : nullptr;
    if (!clip) return false;
    int run = ++run_;
    playing_ = clipName;
    for (const SpriteTrack& track : clip->tracks) {
        if (track.keys.empty()) continue;
        engine::Image* image = Track(track);
        // Tweens of an earlier clip on the shared image would otherwise keep writing over the new
        // pose.
        engine::KillTweensOf(image);
        Pose(*image, track.keys.front());
        auto* rt = image->gameObject()->GetComponent<engine::RectTransform>();
        // Keys at 0, 0.5 and 1.2 s give two segments: delay 0 with span 0.5, then delay 0.5 with
        // span 0.7.
        for (std::size_t k = 1; k < track.keys.size(); ++k) {
            const SpriteKeyframe& a = track.keys[k - 1];
            const SpriteKeyframe& b = track.keys[k];
            // Keys out of time order would give a negative span, which is raised to zero.
            float span = std::max(0.0f, b.t - a.t);
            engine::To<engine::Vec2>(
                image, [rt] { return rt->anchoredPosition(); },
                [rt](engine::Vec2 v) { rt->SetAnchoredPosition(v); }, engine::Vec2{b.x, b.y}, span)
                .SetDelay(a.t)
                .SetEase(engine::Ease::Linear);
            engine::To<float>(
                image, [image] { return image->transform().localScale().x; },
                [image](float s) {
                    image->transform().SetLocalScale({s, s, 1.0f});
                },
                b.scale, span)
                .SetDelay(a.t)
                .SetEase(engine::Ease::Linear);
            engine::To<float>(
                image, [image] { return image->color.a; }, [image](float v) { image->color.a = v; },
                b.alpha, span)
                .SetDelay(a.t)
                .SetEase(engine::Ease::Linear);
        }
    }
    engine::Ref<SpriteAnimationPlayer> self(this);
    Invoke(
        [self, run, done = std::move(onComplete)] {
            if (!self || self->run_ != run) return;
            // The name is cleared before the callback because the callback may start another clip,
            // whose name must survive.
            self->playing_.clear();
            if (done) done();
        },
        clip->duration);
    return true;
}

void SpriteAnimationPlayer::ResetToSetupPose() {
    // The new number also drops the completion callback of a clip that is still running.
    ++run_;
    playing_.clear();
    if (!data || data->clips.empty()) return;
    for (const SpriteTrack& track : data->clips.front().tracks) {
        if (track.keys.empty()) continue;
        engine::Image* image = Track(track);
        engine::KillTweensOf(image);
        Pose(*image, track.keys.front());
    }
}

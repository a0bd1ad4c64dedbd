// SpriteAnimationData: a keyframed animation of sprites, authored as JSON
// ("Match/StartLevelAnimation"). A clip moves, scales and fades each of its
// tracks (one sprite each) between keyframes; the set-up pose is every
// track's first keyframe of the first clip.
#pragma once

#include <string>
#include <vector>

struct SpriteKeyframe {
    float t = 0.0f;  // seconds from the clip's start
    float x = 0.0f, y = 0.0f;
    float scale = 1.0f;
    float alpha = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("t", t);
        v("x", x);
        v("y", y);
        v("scale", scale);
        v("alpha", alpha);
    }
};

struct SpriteTrack {
    std::string name;
    std::string sprite;
    float width = 100.0f, height = 100.0f;
    std::vector<SpriteKeyframe> keys;  // in time order

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("sprite", sprite);
        v("width", width);
        v("height", height);
        v("keys", keys);
    }
};

struct SpriteClip {
    std::string name;
    float duration = 1.0f;
    std::vector<SpriteTrack> tracks;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("tracks", tracks);
    }
};

struct SpriteAnimationData {
    std::vector<SpriteClip> clips;

    const SpriteClip* Find(const std::string& name) const {
        for (const SpriteClip& c : clips)
            if (c.name == name) return &c;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("clips", clips);
    }
};

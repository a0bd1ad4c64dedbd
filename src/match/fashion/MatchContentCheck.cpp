#include "match/fashion/MatchContentCheck.h"

#include <string>
#include <vector>

#include "match/fashion/CommentData.h"
#include "match/fashion/SpriteAnimationData.h"
#include "match/fashion/StartLevelAnimation.h"

namespace {

struct SpriteList {
    std::vector<std::string> sprites;
    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

std::string File(const char* path) {
    return std::string("content/") + path + ".json";
}

}  // namespace

void MatchContentCheck::Run(engine::ContentCheckRun& run) {
    if (auto list = run.Load<SpriteList>(ART_LIST)) {
        if (list->sprites.empty()) run.Add(File(ART_LIST), "sprites", "empty");
        for (std::size_t i = 0; i < list->sprites.size(); ++i)
            run.Sprite(list->sprites[i], File(ART_LIST), "sprites[" + std::to_string(i) + "]");
    }
    if (auto anim = run.Load<SpriteAnimationData>(StartLevelAnimation::ANIMATION_PATH)) {
        std::string file = File(StartLevelAnimation::ANIMATION_PATH);
        for (const char* clip : {"start", "end"})
            if (!anim->Find(clip)) run.Add(file, "clips", std::string("no \"") + clip + "\" clip");
        for (const SpriteClip& clip : anim->clips)
            for (const SpriteTrack& track : clip.tracks) {
                run.Sprite(track.sprite, file, clip.name + "." + track.name);
                if (track.keys.empty()) run.Add(file, clip.name + "." + track.name, "no keyframes");
            }
    }
    if (auto comments = run.Load<CommentData>(COMMENTS)) {
        std::string file = File(COMMENTS);
        if (comments->textDataComments.empty()) run.Add(file, "textDataComments", "empty");
        if (comments->listIconSprites.empty()) run.Add(file, "listIconSprites", "empty");
        for (std::size_t i = 0; i < comments->listIconSprites.size(); ++i)
            run.Sprite(comments->listIconSprites[i], file,
                       "listIconSprites[" + std::to_string(i) + "]");
    }
}

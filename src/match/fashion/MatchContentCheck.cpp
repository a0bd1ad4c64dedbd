/*
 * Checks the match's authored content and records each problem in the run instead of stopping at
 * the first. The art list, the start animation and the comment feed are checked one after another,
 * and an asset that does not load skips only the checks on its own contents.
 */
#include "match/fashion/MatchContentCheck.h"

#include <string>
#include <vector>

#include "core/CoreContentCheck.h"
#include "match/fashion/CommentData.h"
#include "match/fashion/SpriteAnimationData.h"
#include "match/fashion/StartLevelAnimation.h"

namespace {

// Turns a resource path into the file name used in reports: "Match/Comments" becomes
// "content/Match/Comments.json".
std::string File(const char* path) {
    return std::string("content/") + path + ".json";
}

}  // namespace

void MatchContentCheck::Run(engine::ContentCheckRun& run) {
    CoreContentCheck::CheckSpriteList(run, ART_LIST);
    if (auto anim = run.Load<SpriteAnimationData>(StartLevelAnimation::ANIMATION_PATH)) {
        std::string file = File(StartLevelAnimation::ANIMATION_PATH);
        for (const char* clip : {"start", "end"})
            if (!anim->Find(clip)) run.Add(file, "clips", std::string("no \"") + clip + "\" clip");
        for (const SpriteClip& clip : anim->clips)
            for (const SpriteTrack& track : clip.tracks) {
                // Problems are labelled clip.track, so a track "title" in the clip "start" is
                // reported as "start.title".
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

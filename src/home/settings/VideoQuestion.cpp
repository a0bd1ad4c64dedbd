/*
 * Lays out the shared body of the video questions: picture, message and two buttons. The watch
 * action is wired here, while the decline button is returned for the caller to connect.
 */
#include "home/settings/VideoQuestion.h"

#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "ui/RectTransform.h"

VideoQuestion::Parts VideoQuestion::Build(engine::RectTransform* body, const std::string& question,
                                          const std::string& declineLabel,
                                          std::function<void()> onWatch) {
    UiImage::Add(
        UiRect::Create("VideoPicture", body, UiPlace::At({0.0f, 180.0f}, {200.0f, 200.0f})),
        "UI/video", false);
    // The message area spans the full width and 30% to 60% of the height; in a body 800 high that
    // is 240 to 480.
    engine::RectTransform* area = UiRect::Create(
        "VideoMessageArea", body, UiPlace::Fill().Anchors({0.0f, 0.3f}, {1.0f, 0.6f}));
    Parts parts;
    parts.message = UiLabel::Fill(area, "VideoMessage", question, {.fontSize = 44});
    // second is the decline button of the returned pair; it is given no action here.
    parts.no = UiChoice::Add(body, UiChoice::BOTTOM_EDGE,
                             {"ButtonYes", "Watch", "UI/button_video", std::move(onWatch)},
                             {"ButtonNo", declineLabel, "UI/button_secondary"})
                   .second;
    return parts;
}

/*
 * Loads each content document that core uses and records faults in a ContentCheckRun passed from
 * check to check. A document that does not load ends only its own check, so one run can gather
 * faults from several documents. Problems name the file and, where there is one, the field with
 * its index, so an author can find the entry. Sound entries go through the real table parser,
 * whose log output is turned into problems.
 */
#include "core/CoreContentCheck.h"

#include <string>

#include "audio/SoundTable.h"
#include "core/AvatarSpriteConfig.h"
#include "core/FashionEventConfig.h"
#include "core/OpponentNames.h"
#include "core/StartUpSettings.h"

namespace {

using engine::ContentCheckRun;

// Turns a resource path into the file name shown in problems: "UI/UiKit" becomes
// "content/UI/UiKit.json".
std::string File(const std::string& path) {
    return "content/" + path + ".json";
}

// Builds the label of one list entry, counted from zero: the third icon is "avatarIcons[2]".
std::string Indexed(const char* name, std::size_t i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// An art folder's sprite list (written with the art by the generators).
struct SpriteList {
    // The member name must match the key "sprites" in Fields only by convention; the string is
    // what the manifest is read by.
    std::vector<std::string> sprites;
    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

void CheckSprites(ContentCheckRun& run, const std::vector<std::string>& sprites,
                  const std::string& file, const char* field) {
    // An empty list gives one problem against the whole field, and the loop then has nothing to
    // visit.
    if (sprites.empty()) run.Add(file, field, "empty");
    for (std::size_t i = 0; i < sprites.size(); ++i)
        run.Sprite(sprites[i], file, Indexed(field, i));
}

void CheckStartUp(ContentCheckRun& run) {
    if (auto settings = run.Load<StartUpSettings>(StartUpSettings::RESOURCE_PATH)) {
        CheckSprites(run, settings->loadingSprites, File(StartUpSettings::RESOURCE_PATH),
                     "loadingSprites");
    }
}

void CheckTopics(ContentCheckRun& run) {
    auto topics = run.Load<FashionEventConfigScriptable>(CoreContentCheck::TOPICS);
    if (!topics) return;
    std::string file = File(CoreContentCheck::TOPICS);
    const auto& list = topics->listFashionEvents;
    // A wrong count is reported, but the entries that exist are still checked, so a list of eight
    // topics gets this problem plus any faults inside those eight.
    if (list.size() != CoreContentCheck::TOPIC_COUNT)
        run.Add(file, "listFashionEvents", "needs the nine topics");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string field = Indexed("listFashionEvents", i);
        if (list[i].eventName.empty()) run.Add(file, field + ".eventName", "empty");
        run.Sprite(list[i].eventBannerSprite, file, field + ".eventBannerSprite");
        if (list[i].eventBackgroundPaths.empty())
            run.Add(file, field + ".eventBackgroundPaths", "no backgrounds");
    }
}

void CheckAvatarsAndNames(ContentCheckRun& run) {
    if (auto avatars = run.Load<AvatarSpriteConfigScriptable>(CoreContentCheck::AVATARS)) {
        std::string file = File(CoreContentCheck::AVATARS);
        CheckSprites(run, avatars->avatarIcons, file, "avatarIcons");
        CheckSprites(run, avatars->avatarBackgrounds, file, "avatarBackgrounds");
    }
    // Loaded apart from the avatars, so a missing avatar document does not hide a fault in the
    // names.
    if (auto names = run.Load<OpponentNames>(OpponentNames::RESOURCE_PATH)) {
        if (names->names.empty()) run.Add(File(OpponentNames::RESOURCE_PATH), "names", "empty");
    }
}

// Read as the sound player reads it: bad or clashing entries are warned
// about there and left out, so they are problems here.
void CheckSounds(ContentCheckRun& run) {
    if (!run.Json(CoreContentCheck::SOUND_TABLE)) return;
    auto text = engine::Resources::LoadText(CoreContentCheck::SOUND_TABLE);
    if (!text) return;
    std::string file = File(CoreContentCheck::SOUND_TABLE);
    // The capture has to exist before Parse runs, because the parser reports bad entries through
    // the log and not through its return value.
    engine::LogCapture warnings;
    auto table = engine::SoundTable::Parse(*text, file);
    for (const auto& line : warnings.lines()) {
        // Info lines are not faults. The field stays empty because the log text is all that is
        // known about the place.
        if (line.level != engine::LogLevel::Info) run.Add(file, "", line.text);
    }
    auto checkAll = [&](const std::vector<std::optional<engine::SoundEntry>>& slots,
                        const char* name) {
        for (const auto& entry : slots) {
            // A slot without a value is a gap in the numbering, not a fault. Problems below
            // therefore quote the entry's own index.
            if (!entry) continue;
            if (entry->file.empty()) {
                run.Add(file, std::string(name) + " " + std::to_string(entry->index),
                        "no sound file given");
            } else {
                run.Sound(entry->file);
            }
        }
    };
    // Only effects must be present; a table without music passes.
    if (table.effects().empty()) run.Add(file, "effects", "empty");
    checkAll(table.effects(), "effects");
    checkAll(table.music(), "music");
}

}  // namespace

void CoreContentCheck::Run(ContentCheckRun& run) {
    CheckStartUp(run);
    CheckTopics(run);
    CheckAvatarsAndNames(run);
    CheckSpriteList(run, UI_KIT);
    CheckSounds(run);
}

// Convenience form for callers that want just the list: it makes its own run and returns what that
// run collected.
std::vector<engine::ContentProblem> CoreContentCheck::Run() {
    ContentCheckRun run;
    Run(run);
    return run.problems();
}

void CoreContentCheck::CheckSpriteList(ContentCheckRun& run, const char* resourcePath) {
    if (auto list = run.Load<SpriteList>(resourcePath))
        CheckSprites(run, list->sprites, File(resourcePath), "sprites");
}

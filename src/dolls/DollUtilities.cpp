/*
 * Helpers for the doll screens that keep no state of their own: slot rules, a weighted random
 * choice, date and file names, device size, URL escaping, picture import and coordinate
 * conversion. They read the device, its clock and the UI screen on each call, so results follow
 * the current state. Failures come back as plain values such as -1, 0 or an empty string.
 */
#include "dolls/DollUtilities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/DayString.h"
#include "core/UserData.h"
#include "device/Device.h"
#include "device/DeviceClock.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

#include <filesystem>
#include <fstream>

bool DollUtilities::isNotAllowNone(int slot) {
    return slot == 14;
}

// Covers eye, hair, eyebrow, mascara and lip. Eyeshadow (5) and cushion (6) are missing from the
// list, so they may be taken off.
bool DollUtilities::isFaceNotAllowNone(int slot) {
    return slot == 0 || slot == 2 || slot == 3 || slot == 4 || slot == 7;
}

// The skin (1) is excluded although it lies within the range; the bracelet (8) is included.
bool DollUtilities::isFaceDecore(int slot) {
    return slot >= 0 && slot <= 8 && slot != 1;
}

bool DollUtilities::isMakeupTab(int slot) {
    return slot >= 3 && slot <= 7;
}

// Weights need not add up to 1. For {1, 3, 4} the total is 8; a random value of 0.25 gives r = 2,
// which passes the first weight, drops to 1, and falls within the second, so the result is 1.
int DollUtilities::ChooseRandom(const std::vector<float>& probs) {
    if (probs.empty()) return -1;
    float total = 0.0f;
    for (float p : probs) total += p;
    float r = engine::Random::value() * total;
    for (std::size_t i = 0; i < probs.size(); ++i) {
        if (r < probs[i]) return static_cast<int>(i);
        r -= probs[i];
    }
    // Reached when rounding leaves r just past the last weight, and when all weights are zero;
    // both give the last index.
    return static_cast<int>(probs.size()) - 1;
}

std::string DollUtilities::GetTodayString() {
    engine::DateTime now = engine::DeviceClock::Current().Local();
    return DayString::FromDate(now.year, now.month, now.day);
}

float DollUtilities::DeviceDiagonalSizeInInches() {
    float dpi = engine::Device::dpi();
    // An unknown density gives size 0, which isTablet then treats as not a tablet.
    if (dpi <= 0.0f) return 0.0f;
    float w = static_cast<float>(engine::Device::screenWidth()) / dpi;
    float h = static_cast<float>(engine::Device::screenHeight()) / dpi;
    return std::sqrt(w * w + h * h);
}

bool DollUtilities::isTablet() {
    int w = engine::Device::screenWidth(), h = engine::Device::screenHeight();
    int shorter = std::min(w, h), longer = std::max(w, h);
    if (shorter <= 0) return false;
    // The division is between integers and drops the fraction: 2048 / 1536 gives 1 and passes,
    // 2400 / 1080 gives 2 and fails. The check above keeps the divisor from being zero.
    return DeviceDiagonalSizeInInches() > 6.5f && longer / shorter < 2;
}

// Fixed-width fields make the names sort by time. The resolution is one second, so two calls
// within the same second return the same name.
std::string DollUtilities::GetFileName() {
    engine::DateTime t = engine::DeviceClock::Current().Local();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return std::string("decore_") + buf;
}

std::string DollUtilities::MyEscapeURL(std::string_view url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a UTF-8 character is escaped byte by byte: é becomes %C3%A9. Reading them
    // as unsigned keeps the shift below within the 16 hex digits.
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '*' ||
            c == '(' || c == ')' || c == '!' || c == '\'') {
            out += static_cast<char>(c);
        } else {
            // Spaces are written as %20, which is what the "+" form of the
            // escape becomes after the replacement.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool DollUtilities::OpenFeedback() {
    const auto& device = engine::Device::State();
    // Subject and body are escaped separately, so an & inside the product name cannot be taken for
    // the separator between the two fields.
    std::string subject =
        MyEscapeURL(device.productName + " - Feedback for version: " + device.version);
    std::string body = MyEscapeURL("Feedback message");
    return engine::Device::OpenURL("mailto:?subject=" + subject + "&body=" + body);
}

void DollUtilities::RequestAccess(const std::function<void(bool)>& onCompleted) {
    // The desktop gallery is a folder of ours: access is always granted.
    bool granted = true;
    // Stored before the callback, so code run from it already sees the new value.
    UserData::photoAccepted(granted);
    if (onCompleted) onCompleted(granted);
}

std::string DollUtilities::LoadPNG(const std::vector<unsigned char>& fileData) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size test comes first because std::equal would read past the end of shorter data. Only
    // the signature is checked; the picture is not decoded here.
    if (fileData.size() < sizeof signature ||
        !std::equal(std::begin(signature), std::end(signature), fileData.begin())) {
        return {};
    }
    // Named by content, so the same picture loaded twice is one file.
    std::uint64_t hash = 1469598103934665603ull;
    // Unsigned arithmetic wraps modulo 2^64 by definition, so the overflow is intended and gives
    // the same name on each run.
    for (unsigned char b : fileData) hash = (hash ^ b) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "png_%016llx", static_cast<unsigned long long>(hash));
    std::filesystem::path file =
        std::filesystem::path(engine::Device::TemporaryCachePath()) / (std::string(name) + ".png");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(fileData.data()),
              static_cast<std::streamsize>(fileData.size()));
    if (!out) return {};
    return engine::Resources::RegisterRuntimeSprite(name, file);
}

// The camera and the input z are ignored: the conversion goes through the UI screen, and z is set
// to a fixed 90.
engine::Vec3 DollUtilities::GetWorldPosition(const engine::Camera*, engine::Vec3 inputPosition) {
    auto& screen = engine::UiScreen::Get();
    engine::Vec3 world =
        screen.CanvasToWorld(screen.ScreenToCanvas({inputPosition.x, inputPosition.y}));
    world.z = 90.0f;
    return world;
}

// The reverse path of GetWorldPosition for x and y; depth is not carried over and comes back as 0.
engine::Vec3 DollUtilities::GetScreenPosition(const engine::Camera*, engine::Vec3 inputPosition) {
    auto& screen = engine::UiScreen::Get();
    engine::Vec2 p = screen.CanvasToScreen(screen.WorldToCanvas(inputPosition));
    return {p.x, p.y, 0.0f};
}

void DollUtilities::SetAndStretchToParentSize(engine::RectTransform* rect,
                                              engine::RectTransform* parent) {
    if (!rect || !parent) return;
    // With both anchors at one point, sizeDelta is the size itself rather than a margin. A 1080 x
    // 1920 parent gives 1880 x 2320. The size is taken once, so later changes of the parent are
    // not followed.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    engine::Vec2 size = parent->size();
    rect->SetSizeDelta({size.x + 800.0f, size.y + 400.0f});
    rect->gameObject()->SetParent(parent->gameObject());
    // Set after the parent changes, so the position that counts is the one under the new parent.
    rect->transform().SetPosition(parent->transform().position());
}

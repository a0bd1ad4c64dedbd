// SandboxAdView: one banner or MREC of the sandbox, for one unit id. It
// loads as soon as it is created, keeps the extra parameters, width and
// background colour the game set, and counts one impression (revenue paid)
// per loaded ad once it is shown.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "applovin/MaxTypes.h"
#include "runtime/Math.h"

namespace engine::applovin {

class SandboxMax;

class SandboxAdView : public std::enable_shared_from_this<SandboxAdView> {
public:
    SandboxAdView(std::weak_ptr<SandboxMax> sdk, MaxAdFormat format, std::string adUnitId,
                  AdViewPosition position);

    void Load();
    void Show();
    void Hide() { visible_ = false; }
    // Nothing more is sent for a destroyed view.
    void Destroy() { destroyed_ = true; }
    void SetExtraParameter(const std::string& key, const std::string& value) {
        extras_[key] = value;
    }
    void SetWidth(float width) { width_ = width; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    MaxAdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    AdViewPosition position() const { return position_; }
    bool visible() const { return visible_; }
    bool loading() const { return loading_; }
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    std::optional<float> width() const { return width_; }
    std::optional<Color> backgroundColor() const { return backgroundColor_; }

private:
    enum class Notice { Loaded, RevenuePaid, Clicked };

    void FinishLoad(std::uint64_t serial, std::optional<MaxErrorInfo> error);
    void Impress();
    void Send(Notice notice);

    std::weak_ptr<SandboxMax> sdk_;
    MaxAdFormat format_;
    std::string adUnitId_;
    AdViewPosition position_;
    std::map<std::string, std::string> extras_;
    std::optional<float> width_;
    std::optional<Color> backgroundColor_;
    std::uint64_t loadSerial_ = 0;
    bool visible_ = false;  // hidden until the game shows it
    bool loading_ = false;
    bool loaded_ = false;
    bool impressed_ = false;
    bool destroyed_ = false;
};

}  // namespace engine::applovin

// MaxMRecAdView: the game's MREC view over AppLovin MAX. It creates one MREC
// for the unit at the bottom centre, shows and hides it, and passes on the
// SDK's notices for that unit only.
#pragma once

#include <memory>
#include <string>

#include "services/MRecAdView.h"

class MaxMRecAdView : public MRecAdView {
public:
    MaxMRecAdView();
    ~MaxMRecAdView() override;
    MaxMRecAdView(const MaxMRecAdView&) = delete;
    MaxMRecAdView& operator=(const MaxMRecAdView&) = delete;

    // A second call replaces the first view: only one MREC exists at a time.
    void Create(const std::string& adUnitId) override;
    // Before Create there is no view: nothing happens.
    void Show() override;
    void Hide() override;

    const std::string& adUnitId() const { return adUnitId_; }

private:
    struct Link;
    void Subscribe();

    std::string adUnitId_;
    bool created_ = false;
    bool subscribed_ = false;
    // The SDK's handlers hold it weakly: they fall silent once the view is gone,
    // whichever of the two the engine destroys first.
    std::shared_ptr<Link> link_;
};

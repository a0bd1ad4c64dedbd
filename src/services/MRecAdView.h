// MRecAdView: the one MREC view of the game, created at start-up for the
// game's MREC unit at the bottom centre and shown or hidden only by
// MainController. Its events only feed log lines. Until the MAX network is
// wired in, each engine has a view with no network: it never loads, never
// shows and raises nothing.
#pragma once

#include <memory>
#include <string>

#include "services/Signal.h"

class MRecAdView {
public:
    virtual ~MRecAdView() = default;

    static MRecAdView& Get();
    static void Install(std::unique_ptr<MRecAdView> view);

    // Creates the view for a unit at the bottom centre; it loads by itself.
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Signal<> OnLoaded;
    Signal<std::string> OnLoadFailed;  // the error code's name
    Signal<> OnClicked;
    Signal<> OnRevenuePaid;
};

// NativeAdData: the content of one native ad taken for display. Pictures are
// sprite resource paths.
#pragma once

#include <string>
#include <vector>

struct NativeAdData {
    std::string iconTexture;
    std::string adChoicesTexture;
    std::string headline;
    std::string body;
    std::string advertiser;
    std::string callToAction;
    std::vector<std::string> imageTextures;
    std::string store;
    std::string price;
    double starRating = 0.0;
};

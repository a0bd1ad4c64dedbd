/*
 * Steps through the unit ids on each failure and, past the last one, starts a delayed retry pass
 * from the first.
 */
#include "services/ads/AdWaterfall.h"

#include <algorithm>
#include <cmath>

namespace {
const std::string EMPTY;
}

void AdWaterfall::Build(const std::string& id, const std::string& id2, const std::string& id3) {
    ids_.clear();
    ids_.push_back(id);
    if (!id2.empty()) ids_.push_back(id2);
    if (!id3.empty()) ids_.push_back(id3);
    index_ = 0;
    retry_ = 0;
}

const std::string& AdWaterfall::firstId() const {
    return ids_.empty() ? EMPTY : ids_.front();
}

const std::string& AdWaterfall::currentId() const {
    if (index_ < 0 || static_cast<std::size_t>(index_) >= ids_.size()) return EMPTY;
    return ids_[static_cast<std::size_t>(index_)];
}

void AdWaterfall::OnLoaded(bool keepPosition) {
    retry_ = 0;
    if (!keepPosition) index_ = 0;
}

AdWaterfall::Next AdWaterfall::OnFailed(int maxRetryCount, float waitAdditionRetry) {
    // With two ids and maxRetryCount 1, the failures give NextUnit, Retry after 2 s plus the
    // addition, NextUnit, then Stop.
    if (index_ + 1 < static_cast<int>(ids_.size())) {
        ++index_;
        return {Next::Kind::NextUnit, 0.0f};
    }
    index_ = 0;
    if (retry_ >= maxRetryCount) return {Next::Kind::Stop, 0.0f};
    ++retry_;
    return {Next::Kind::Retry, RetryDelay(retry_, waitAdditionRetry)};
}

// The exponent is clamped to 0..6, so the pause without the addition stays between 1 and 64
// seconds.
float AdWaterfall::RetryDelay(int n, float waitAdditionRetry) {
    return waitAdditionRetry + std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, n))));
}

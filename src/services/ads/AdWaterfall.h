// AdWaterfall: the unit ids of one ad type in the order they are tried, the
// position reached and the retry count. After a failure it says what comes
// next: the next unit, a retry pass after 2^min(6, n) seconds plus the
// addition, or nothing more until the app regains focus.
#pragma once

#include <string>
#include <vector>

class AdWaterfall {
public:
    struct Next {
        enum class Kind { NextUnit, Retry, Stop } kind = Kind::Stop;
        float delaySeconds = 0.0f;  // Retry only
    };

    // The first id always (even empty), then the second and third when not empty.
    void Build(const std::string& id, const std::string& id2, const std::string& id3);

    const std::vector<std::string>& ids() const { return ids_; }
    const std::string& firstId() const;
    // The id at the current position; empty when there is none.
    const std::string& currentId() const;
    int index() const { return index_; }
    int retry() const { return retry_; }

    // A successful load: the retries start over, and the position unless it is kept.
    void OnLoaded(bool keepPosition);
    Next OnFailed(int maxRetryCount, float waitAdditionRetry);
    bool RetriesUsedUp(int maxRetryCount) const { return retry_ >= maxRetryCount; }

    // The pause before retry pass n.
    static float RetryDelay(int n, float waitAdditionRetry);

private:
    std::vector<std::string> ids_;
    int index_ = 0;
    int retry_ = 0;
};

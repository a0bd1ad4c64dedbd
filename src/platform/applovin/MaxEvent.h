// MaxEvent: one notification of the SDK, heard by any number of handlers.
// A handler may add or remove handlers — itself included — while the
// notification is being sent: a send walks a snapshot and skips the removed.
// The owner keeps itself alive for the length of a send.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine::applovin {

template <class... Args>
class MaxEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    // Returns an id for Remove.
    int Add(Handler handler) {
        int id = nextId_++;
        entries_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    void Invoke(const Args&... args) {
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!Contains(e.id) || !*e.handler) continue;
            (*e.handler)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler>
            handler;  // shared: a handler removed mid-send stays valid until it returns
    };

    bool Contains(int id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine::applovin

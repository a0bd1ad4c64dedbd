// Signal: a multicast list of handlers, as the plug-in set's events are.
// Raising it calls the handlers in subscription order; a handler may
// subscribe or unsubscribe while it runs (the change counts from the next raise).
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Unsubscribe.
    int Subscribe(Handler handler) {
        int id = nextId_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Invoke(Args... args) const {
        auto handlers = handlers_;
        for (const auto& e : handlers) {
            if (e.handler) e.handler(args...);
        }
    }
    std::size_t count() const { return handlers_.size(); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

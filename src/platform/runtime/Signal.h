// Signal: the one multicast list of handlers, behind the UI events (onClick,
// onValueChanged) and the game's and services' events.
//
// A handler connected with an owner (a game object or a component) is dropped
// once the owner is destroyed, as the scheduler drops an owner's tasks: a
// screen that goes away can never be called back. Code that owns no object
// connects without an owner and keeps the returned ScopedConnection, which
// disconnects when it goes out of scope. Subscribe (and its UI spelling
// AddListener) connects until Unsubscribe, for handlers that live as long as
// the signal.
//
// Invoke calls the handlers in connection order. A handler may connect,
// disconnect, destroy an owner or destroy the signal itself while it runs:
// handlers connected during a call wait for the next one, and a handler
// disconnected (or whose owner died) before its turn is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Object.h"

namespace engine {

using ConnectionId = std::uint64_t;

// Detaches one handler from a signal when it goes out of scope. Movable, not
// copyable; a default one is connected to nothing.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<void> list, void (*disconnect)(void*, ConnectionId),
                     ConnectionId id)
        : list_(std::move(list)), disconnect_(disconnect), id_(id) {}
    ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            list_ = std::move(other.list_);
            disconnect_ = other.disconnect_;
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (auto list = list_.lock(); list && id_ != 0) disconnect_(list.get(), id_);
        list_.reset();
        id_ = 0;
    }
    // True while the signal exists and this handler is still on it.
    bool connected() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<void> list_;
    void (*disconnect_)(void*, ConnectionId) = nullptr;
    ConnectionId id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Runs `handler` until `owner` is destroyed (or Disconnect(id)). A null
    // owner connects like Subscribe.
    ConnectionId Connect(const Object* owner, Handler handler) {
        return Add(owner != nullptr, WeakOf(owner), std::move(handler));
    }
    // Runs `handler` while the returned connection is kept.
    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        ConnectionId id = Add(false, {}, std::move(handler));
        if (id == 0) return {};
        return ScopedConnection(std::weak_ptr<void>(list_), &DisconnectFrom, id);
    }
    // Runs `handler` until Unsubscribe(id) or the signal's end.
    ConnectionId Subscribe(Handler handler) { return Add(false, {}, std::move(handler)); }
    void Unsubscribe(ConnectionId id) { Disconnect(id); }

    // The UI events' spelling of Subscribe, Unsubscribe and DisconnectAll.
    ConnectionId AddListener(Handler handler) { return Subscribe(std::move(handler)); }
    void RemoveListener(ConnectionId id) { Disconnect(id); }
    void RemoveAllListeners() { DisconnectAll(); }
    int listenerCount() const { return static_cast<int>(count()); }

    void Disconnect(ConnectionId id) { DisconnectFrom(list_.get(), id); }
    void DisconnectAll() {
        for (auto& slot : list_->slots) slot->connected = false;
        list_->slots.clear();
    }

    // Handlers still connected whose owner (if any) is alive.
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& slot : list_->slots) n += slot->Live() ? 1 : 0;
        return n;
    }
    bool empty() const { return count() == 0; }

    void Invoke(Args... args) const {
        if (list_->slots.empty()) return;
        // Hold the list and a snapshot: a handler may destroy this signal or
        // change its handlers.
        std::shared_ptr<List> list = list_;
        std::vector<std::shared_ptr<Slot>> run = list->slots;
        bool sawDead = false;
        for (const auto& slot : run) {
            if (!slot->Live()) {
                sawDead = true;
                continue;
            }
            slot->fn(args...);
        }
        if (sawDead) list->Prune();
    }

private:
    struct Slot {
        ConnectionId id;
        bool hasOwner;
        WeakObject owner;
        Handler fn;
        bool connected = true;
        bool Live() const { return connected && (!hasOwner || IsAlive(owner)); }
    };
    struct List {
        std::vector<std::shared_ptr<Slot>> slots;
        ConnectionId nextId = 1;
        void Prune() {
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) {
                if (s->Live()) return false;
                s->connected = false;
                return true;
            });
        }
    };

    ConnectionId Add(bool hasOwner, WeakObject owner, Handler handler) {
        if (!handler) return 0;
        if (hasOwner && !IsAlive(owner)) return 0;
        list_->Prune();  // owners that died since the last call
        ConnectionId id = list_->nextId++;
        list_->slots.push_back(
            std::make_shared<Slot>(Slot{id, hasOwner, std::move(owner), std::move(handler)}));
        return id;
    }

    static void DisconnectFrom(void* raw, ConnectionId id) {
        auto* list = static_cast<List*>(raw);
        std::erase_if(list->slots, [id](const std::shared_ptr<Slot>& s) {
            if (s->id != id) return false;
            s->connected = false;
            return true;
        });
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine

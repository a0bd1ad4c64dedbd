// Query: one question a lower layer asks of whatever screen can answer it
// ("is the dress-up screen in makeup mode?"). Unlike a Signal it holds a
// single answerer, but like one it can be tied to an owner: once the owner
// is destroyed the query reads as unset again, so a screen that forgets to
// reset it is never called after it is gone. Unset, a call returns R{}.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "runtime/Object.h"

namespace engine {

template <class Signature>
class Query;

template <class R, class... Args>
class Query<R(Args...)> {
public:
    using Answer = std::function<R(Args...)>;

    Query() = default;
    // Answered by `answer` until `owner` is destroyed or another answer is set.
    void Set(const Object* owner, Answer answer) {
        answer_ = std::move(answer);
        hasOwner_ = owner != nullptr;
        owner_ = WeakOf(owner);
    }
    // Answered without an owner until Reset.
    Query& operator=(Answer answer) {
        Set(nullptr, std::move(answer));
        return *this;
    }
    Query& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    void Reset() {
        answer_ = nullptr;
        hasOwner_ = false;
        owner_.reset();
    }

    explicit operator bool() const { return answer_ && (!hasOwner_ || IsAlive(owner_)); }

    R operator()(Args... args) const {
        if (!*this) return R();
        // Call a copy: the answerer may reset or replace itself while it runs.
        Answer answer = answer_;
        return answer(std::forward<Args>(args)...);
    }

private:
    Answer answer_;
    bool hasOwner_ = false;
    WeakObject owner_;
};

}  // namespace engine

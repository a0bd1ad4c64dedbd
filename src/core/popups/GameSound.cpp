/*
 * Routes play and stop requests for sound effects to a replaceable listener or, without one, to
 * the engine's sound player. The two listeners are separate, so replacing Play leaves Stop going
 * to the player.
 */
#include "core/popups/GameSound.h"

#include "audio/SoundPlayer.h"
#include "runtime/Engine.h"

namespace {

// Returned by reference, so SetListener assigns the very function that Play tests.
std::function<void(int)>& Listener() {
    static std::function<void(int)> listener;
    return listener;
}

std::function<void(int)>& StopListener() {
    static std::function<void(int)> listener;
    return listener;
}

}  // namespace

void GameSound::Play(int index) {
    if (auto& listener = Listener()) {
        listener(index);
        return;
    }
    // Without a running engine the request is dropped silently.
    if (!engine::Engine::Exists()) return;
    engine::Engine::Get().Module<engine::SoundPlayer>().PlaySound(index);
}

void GameSound::SetListener(std::function<void(int index)> listener) {
    Listener() = std::move(listener);
}

void GameSound::Stop(int index) {
    if (auto& listener = StopListener()) {
        listener(index);
        return;
    }
    if (!engine::Engine::Exists()) return;
    engine::Engine::Get().Module<engine::SoundPlayer>().StopSound(index);
}

void GameSound::SetStopListener(std::function<void(int index)> listener) {
    StopListener() = std::move(listener);
}

// A booted engine, a fresh in-memory store and a seeded generator for the
// match rules.
#pragma once

#include <gtest/gtest.h>

#include "core/UserData.h"
#include "runtime/Engine.h"
#include "runtime/Random.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"

class MatchStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(0, "match", [] {});
        engine.Boot(0);
        engine::PlayerPrefs::Install(&store);
        UserData::ClearHooks();
        engine::Random::InitState(1234u);
        engine::Random::ShuffleGenerator().Seed(99u);
    }
    void TearDown() override {
        UserData::ClearHooks();
        engine::PlayerPrefs::Install(nullptr);
    }

    engine::Engine engine;
    engine::MemoryStore store;
};

// A fresh in-memory store and no screen hooks for every profile test, so that
// a test sees exactly the keys it wrote.
#pragma once

#include <gtest/gtest.h>

#include "core/UserData.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"

class UserDataTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store);
        UserData::ClearHooks();
    }
    void TearDown() override {
        UserData::ClearHooks();
        engine::PlayerPrefs::Install(nullptr);
    }

    // The one key a write left in the store, or "" when it left none or more.
    std::string OnlyKey() const {
        auto entries = store.Entries();
        return entries.size() == 1 ? entries.front().key : std::string();
    }

    engine::MemoryStore store;
};

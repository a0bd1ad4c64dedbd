// TypeNativeAd: the five fixed places of the game that carry a native-ad
// slot. The member's name is also the slot's placement name.
#pragma once

namespace Extensions::NativeAdAdmob {

enum class TypeNativeAd { Home = 0, NewMatch = 1, Result = 2, RewardChest = 3, CloseReward = 4 };

const char* ToString(TypeNativeAd type);

}  // namespace Extensions::NativeAdAdmob

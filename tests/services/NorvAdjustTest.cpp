/*
 * Sends revenue and events through NorvAdjust and reads back what the recording attribution
 * service was given, then swaps in a service that throws to see that nothing escapes to the
 * caller.
 */
#include "ServicesFixture.h"

using namespace engine::adjust;

namespace {

class NorvAdjustTest : public ServicesFixture {
protected:
    // The switch and the token table are set before Launch so that the launch picks them up. Only
    // level_win has a token, which makes level_lose the event that must be dropped.
    NorvAdjustTest() {
        withAdjust = true;
        adjustTokens = {{"level_win", "tok_win"}};
        Launch();
    }
};

class ThrowingAttribution : public AttributionService {
public:
    void TrackEvent(const AttributionEvent&) override {
        throw std::runtime_error("library failure");
    }
    void TrackAdRevenue(const AdRevenue&) override { throw std::runtime_error("library failure"); }
};

}  // namespace

TEST_F(NorvAdjustTest, AdRevenueGoesToTheSourceOfItsNetwork) {
    NorvAdjust* adjust = NorvAdjust::Instance();
    ASSERT_NE(adjust, nullptr);
    // The first argument of LogRevenue decides the source, while the second is recorded as the
    // network. Names without a source of their own, such as Unity or an empty text, fall back to
    // admob_sdk.
    const std::pair<const char*, const char*> cases[] = {
        {"Admob", "admob_sdk"},
        {"AppLovin", "applovin_max_sdk"},
        {"IronSource", "ironsource_sdk"},
        {"Unity", "admob_sdk"},
        {"", "admob_sdk"},
    };
    for (const auto& [network, source] : cases) {
        adjust->LogRevenue(network, "meta", "Rewarded", 0.5, "EUR", "unit-9");
        const auto& r = std::get<AdRevenue>(attribution().records().back().record);
        EXPECT_EQ(r.source, source) << network;
        EXPECT_EQ(r.network, "meta");
        EXPECT_EQ(r.placement, "Rewarded");
        EXPECT_EQ(r.revenue, 0.5);
        EXPECT_EQ(r.currency, "EUR");
        EXPECT_EQ(r.unit, "unit-9");
    }
    // With the switch off the call adds no record, so the total stays at the five left by the
    // table.
    adjust->EnableAdjust = false;
    adjust->LogRevenue("Admob", "admob", "Banner", 0.1, "USD", "u");
    EXPECT_EQ(attribution().records().size(), std::size(cases));
}

TEST_F(NorvAdjustTest, OnlyEventsWithATokenAreSentAndLibraryErrorsAreSwallowed) {
    NorvAdjust* adjust = NorvAdjust::Instance();
    adjust->LogEvent("level_lose", "level", "3");
    EXPECT_TRUE(attribution().records().empty());
    adjust->LogEvent("level_win", "level", "3");
    ASSERT_EQ(attribution().records().size(), 1u);
    const auto& e = std::get<AttributionEvent>(attribution().records()[0].record);
    EXPECT_EQ(e.token, "tok_win");
    EXPECT_EQ(e.partnerParameters,
              (std::vector<std::pair<std::string, std::string>>{{"level", "3"}}));
    EXPECT_EQ(adjust->GetToken("level_win"), "tok_win");
    EXPECT_EQ(adjust->GetToken("level_lose"), std::nullopt);

    // level_win has a token, so the call gets past the lookup and reaches the throwing library;
    // level_lose would stop earlier and prove nothing.
    Attribution::Install(std::make_unique<ThrowingAttribution>());
    EXPECT_NO_THROW(adjust->LogEvent("level_win", {{"level", "4"}}));
    EXPECT_NO_THROW(adjust->LogRevenue("Admob", "admob", "Banner", 0.1, "USD", "u"));
}

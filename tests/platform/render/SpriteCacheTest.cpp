#include <gtest/gtest.h>

#include "platform/render/TempContent.h"
#include "render/SpriteCache.h"

using namespace engine;

TEST(SpriteCacheTest, SizesAreRoundedUpToBuckets) {
    const std::pair<float, int> cases[] = {{0, 16},    {16, 16},     {17, 24},     {100, 128},
                                           {129, 192}, {1000, 1024}, {1900, 2048}, {99999, 2048}};
    for (auto [pixels, bucket] : cases) EXPECT_EQ(SpriteCache::BucketFor(pixels), bucket) << pixels;
}

TEST(SpriteCacheTest, RasterisesAtTheBucketAndEvictsTheLeastRecentlyUsed) {
    testsupport::UseHeadlessSdl();
    testsupport::TempContent content;
    const char* wide = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                       R"(<rect width="200" height="100" fill="#ff00ff"/></svg>)";
    content.Write("A/wide.svg", wide);
    content.Write("A/other.svg", wide);
    // A 256 x 128 picture is 128 KB; room for a 512 x 256 one and one more.
    SpriteCache cache(nullptr, 700 * 1024);

    const SpriteCache::Image* a = cache.Get("A/wide", 200, 100);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 256);  // long side 200 rounds up to 256, aspect kept
    EXPECT_EQ(a->height, 128);
    // A little bigger or smaller stays in the same bucket: no new raster.
    EXPECT_EQ(cache.Get("A/wide", 230, 115), a);
    EXPECT_EQ(cache.Get("A/wide", 210, 90), a);
    EXPECT_EQ(cache.entryCount(), 1u);

    ASSERT_NE(cache.Get("A/other", 200, 100), nullptr);
    cache.Get("A/wide", 200, 100);  // wide is used again, other is now the oldest
    const SpriteCache::Image* big = cache.Get("A/wide", 400, 200);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width, 512);
    EXPECT_EQ(cache.entryCount(), 2u);  // other went
    EXPECT_EQ(cache.bytesUsed(), (256u * 128u + 512u * 256u) * 4u);
    EXPECT_EQ(cache.Get("A/wide", 200, 100), a);  // still there
    EXPECT_EQ(cache.entryCount(), 2u);

    EXPECT_EQ(cache.NaturalSize("A/wide")->x, 200);
    const SpriteCache::Image* natural = cache.GetNatural("A/wide");
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->width, 200);
    EXPECT_EQ(natural->height, 100);
}

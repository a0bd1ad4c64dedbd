// The authored assets a doll is drawn from, loaded by resource path: the item
// catalogue of a topic, the face placement, the default looks of the models,
// the items available without unlocking, and single-sprite assets (topic
// backgrounds). A sprite is its resource path; "" is an empty sprite.
#pragma once

#include <string>
#include <vector>

#include "core/ItemInfo.h"

// One slot's pictures, in item order.
struct ListSpriteData {
    std::vector<std::string> sprites;

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

// One slot's lock flags: entry i true means item i is locked.
struct ListLockAdData {
    std::vector<bool> listLockAd;

    template <class V>
    void Fields(V& v) {
        v("listLockAd", listLockAd);
    }
};

// A topic's item catalogue: one list per slot, in slot order.
struct DollConfigScriptable {
    std::vector<ListSpriteData> listDecoreSprites;
    std::vector<ListSpriteData> listDecoreIcons;
    std::vector<ListLockAdData> listAdLocks;

    template <class V>
    void Fields(V& v) {
        v("listDecoreSprites", listDecoreSprites);
        v("listDecoreIcons", listDecoreIcons);
        v("listAdLocks", listAdLocks);
    }
};

// Placement of one face layer, matched by the layer's name.
struct ItemTransformData {
    std::string partName;
    float position_x = 0, position_y = 0, position_z = 0;
    float sizeDelta_x = 0, sizeDelta_y = 0;
    float scale_x = 1, scale_y = 1, scale_z = 1;

    template <class V>
    void Fields(V& v) {
        v("partName", partName);
        v("position_x", position_x);
        v("position_y", position_y);
        v("position_z", position_z);
        v("sizeDelta_x", sizeDelta_x);
        v("sizeDelta_y", sizeDelta_y);
        v("scale_x", scale_x);
        v("scale_y", scale_y);
        v("scale_z", scale_z);
    }
};

// Face placement and the face sprite lists that replace the catalogue's.
struct ModelFaceTransformConfig {
    std::vector<ItemTransformData> listTransformsData;
    std::vector<std::string> listPathsMascara;
    std::vector<std::string> listPathsEyeShadow;
    std::vector<std::string> listPathsLip;
    // Loaded once from the path lists; empty until first use.
    std::vector<std::string> listSpritesMascara;
    std::vector<std::string> listSpritesEyeShadow;
    std::vector<std::string> listSpritesLip;

    const std::vector<std::string>& GetCacheListSpriteMascara();
    const std::vector<std::string>& GetCacheListSpriteEyeShadow();
    const std::vector<std::string>& GetCacheListSpriteLip();
    // One sprite per path, in order; a path that loads nothing gives "".
    static std::vector<std::string> GetListSprites(const std::vector<std::string>& listPaths);
    void ClearCache();

    template <class V>
    void Fields(V& v) {
        v("listTransformsData", listTransformsData);
        v("listPathsMascara", listPathsMascara);
        v("listPathsEyeShadow", listPathsEyeShadow);
        v("listPathsLip", listPathsLip);
    }
};

struct FaceDecoreScriptable {
    std::vector<ModelFaceTransformConfig> listModelFacesConfig;

    void ClearAllCache() {
        for (auto& config : listModelFacesConfig) config.ClearCache();
    }

    template <class V>
    void Fields(V& v) {
        v("listModelFacesConfig", listModelFacesConfig);
    }
};

struct DecoreModelInfo {
    std::vector<int> listSelectedItems;

    template <class V>
    void Fields(V& v) {
        v("listSelectedItems", listSelectedItems);
    }
};

// Element m is the starting look of model m.
struct DefaultModelDecoreScriptable {
    std::vector<DecoreModelInfo> listDefaultModelDecore;

    template <class V>
    void Fields(V& v) {
        v("listDefaultModelDecore", listDefaultModelDecore);
    }
};

// The items that count as available without unlocking, one list per slot.
struct ListItemScriptable {
    std::vector<ListDecoreItemsInfor> listItemsInfo;

    template <class V>
    void Fields(V& v) {
        v("listItemsInfo", listItemsInfo);
    }
};

struct SpriteScriptable {
    std::string sprite;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
    }
};

// Element m is body model m's own hair; the doll picture holds element m at
// position 0 while model m is drawn, so hair item 0 shows it.
struct DefaultHairsForSkinScriptable {
    std::vector<std::string> listDefaultHairsForSkin;

    template <class V>
    void Fields(V& v) {
        v("listDefaultHairsForSkin", listDefaultHairsForSkin);
    }
};

// The wear-effect anchor points of one layer, in doll-canvas pixels (origin
// top left, y down).
struct DollLayoutAnchors {
    std::string partName;
    std::vector<std::vector<int>> points;

    template <class V>
    void Fields(V& v) {
        v("partName", partName);
        v("points", points);
    }
};

// How a doll picture is put together: the canvas every layer is drawn on,
// the layers back to front (slot names) and their wear-effect anchors.
struct DollLayoutScriptable {
    float canvasWidth = 600;
    float canvasHeight = 1000;
    std::vector<std::string> drawingOrder;
    std::vector<DollLayoutAnchors> anchors;

    template <class V>
    void Fields(V& v) {
        v("canvasWidth", canvasWidth);
        v("canvasHeight", canvasHeight);
        v("drawingOrder", drawingOrder);
        v("anchors", anchors);
    }
};

// Which dress items of one catalogue leave the lower body bare (no dress,
// tops, bikini tops), so that a random look pairs them with a skirt and
// leaves the skirt off under a full dress.
struct DressTopsEntry {
    std::string catalogue;  // resource path of the catalogue
    std::vector<int> tops;  // dress item indices

    template <class V>
    void Fields(V& v) {
        v("catalogue", catalogue);
        v("tops", tops);
    }
};

struct DressTopsScriptable {
    static constexpr const char* PATH = "Config/DressTops";
    std::vector<DressTopsEntry> catalogues;

    template <class V>
    void Fields(V& v) {
        v("catalogues", catalogues);
    }
    // The tops of the catalogue at that path; empty when it is not listed.
    const std::vector<int>& TopsOf(const std::string& cataloguePath) const {
        static const std::vector<int> none;
        for (const auto& e : catalogues)
            if (e.catalogue == cataloguePath) return e.tops;
        return none;
    }
};

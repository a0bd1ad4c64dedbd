// DollsFeature: the dolls' registration entry — the doll prefab and the
// content check of the catalogues, topics, faces, avatars and sprite ids.
#pragma once

class GameRegistry;

class DollsFeature {
public:
    static void Register(GameRegistry& registry);
};

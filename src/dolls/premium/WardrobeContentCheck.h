// WardrobeContentCheck: the premium dolls (every look drawable from its
// topic's catalogue, every list naming a doll that exists, reward pictures
// present) and the pictures of the wardrobe, saved dolls, model choice, gift,
// sign-in and shop screens.
#pragma once

#include <vector>

#include "core/ContentProblem.h"
#include "resources/ContentCheckRun.h"

class WardrobeContentCheck {
public:
    // The art folders these screens draw from, under content/.
    static const std::vector<const char*>& ArtFolders();
    static void Run(engine::ContentCheckRun& run);
    static std::vector<ContentProblem> Run();
};

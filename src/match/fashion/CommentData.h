// CommentData: the comment feed's authored texts ("Match/Comments"): the
// comments joined by "#" (a backslash-n pair inside one is a line break)
// and the reaction icons.
#pragma once

#include <string>
#include <vector>

struct CommentData {
    std::string textDataComments;
    std::vector<std::string> listIconSprites;

    template <class V>
    void Fields(V& v) {
        v("textDataComments", textDataComments);
        v("listIconSprites", listIconSprites);
    }
};

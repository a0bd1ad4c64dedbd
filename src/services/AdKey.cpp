#include "services/AdKey.h"

#include "json/RecordJson.h"

AdKey AdKey::Parse(std::string_view text, std::string_view documentName) {
    AdKey key;
    if (!engine::FromJson(text, key, documentName)) {
        throw std::runtime_error(std::string(documentName) + " is not a JSON object of ad-unit ids");
    }
    return key;
}

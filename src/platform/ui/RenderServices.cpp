/*
 * Holds the shared RenderServices: Current returns the installed object or, when there is none, an
 * estimate built on first use; installing null brings the estimate back.
 */
#include "ui/RenderServices.h"

#include "ui/EstimatedRenderServices.h"

namespace engine {

namespace {

std::shared_ptr<RenderServices>& Installed() {
    static std::shared_ptr<RenderServices> installed;
    return installed;
}

}  // namespace

RenderServices& RenderServices::Current() {
    if (auto& s = Installed()) return *s;
    static EstimatedRenderServices estimate;
    return estimate;
}

void RenderServices::Install(std::shared_ptr<RenderServices> services) {
    Installed() = std::move(services);
}

}  // namespace engine

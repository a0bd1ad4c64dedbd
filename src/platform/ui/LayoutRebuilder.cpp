/*
 * Forwards both entry points to LayoutPlan: whole scenes use its recorded plan, subtrees are
 * walked.
 */
#include "ui/LayoutRebuilder.h"

#include "runtime/Engine.h"
#include "ui/LayoutPlan.h"

namespace engine {

void LayoutRebuilder::RebuildSubtree(GameObject& root) {
    LayoutPlan::RunSubtree(root);
}

void LayoutRebuilder::RebuildAll(Engine& engine) {
    LayoutPlan::Of(engine).Run();
}

}  // namespace engine

/*
 * Passes one run object through the subsystem checks in a fixed order, so their problems end up in
 * one list; the form without arguments creates that run itself.
 */
#include "dolls/ContentCheck.h"

#include "core/CoreContentCheck.h"
#include "dolls/DollsContentCheck.h"
#include "dolls/dressup/DressUpContentCheck.h"
#include "dolls/premium/WardrobeContentCheck.h"
#include "services/ServicesContentCheck.h"

void ContentCheck::Run(engine::ContentCheckRun& run) {
    CoreContentCheck::Run(run);
    ServicesContentCheck::Run(run);
    DollsContentCheck::Run(run);
    WardrobeContentCheck::Run(run);
    DressUpContentCheck::Run(run);
}

std::vector<ContentProblem> ContentCheck::Run() {
    engine::ContentCheckRun run;
    Run(run);
    return run.problems();
}

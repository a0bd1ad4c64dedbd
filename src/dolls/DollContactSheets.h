// DollContactSheets: lays many dolls and pictures out on a few big PNG sheets
// so that art faults (a floating hat, a hidden hand, a squeezed icon) show at
// a glance. The binary's --contact-sheets mode runs it. Sheets:
//   models.png                every model in its default look;
//   topic_<t>_<name>.png      top row: every model in the topic's random look;
//                             bottom row: every model in a look of its own;
//   headwear_<t>_<name>.png   every hair style of the topic under one of its hats;
//   items_<t>_<name>.png      every item icon of the topic's catalogue;
//   icons_ui.png              every picture of the interface kit;
//   icons_avatars.png         the avatar portraits, backgrounds and start-up pictures;
//   topics.png                the topic banners and backgrounds.
#pragma once

#include <filesystem>

#include "dolls/DollScreenshots.h"

class DollContactSheets {
public:
    // Makes its own headless engine and writes the sheets into dir through
    // save, listing them on standard output. Returns the exit code (0 when
    // every sheet was written).
    static int Run(const std::filesystem::path& dir, const DollScreenshots::Saver& save);

    // Within the current engine. The looks are drawn from DollScreenshots::SEED.
    static DollScreenshots::Result WriteAll(const std::filesystem::path& dir,
                                            const DollScreenshots::Saver& save);
};

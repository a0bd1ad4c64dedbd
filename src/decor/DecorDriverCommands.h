// DecorDriverCommands: the driver's reach into the decor screens, so a
// script can compose a photo and furnish the room:
//   {"cmd":"decor","action":"open" | "place" (decoreId, itemId) | "placeDoll" (characterId)
//     | "objects" | "move" (index, x, y) | "scale" (index, value) | "rotate" (index, degrees)
//     | "flip" (index) | "delete" (index) | "text" (index, text) | "save"
//     | "gallery" (answers the file written) | "share" (answers the file)}
//   {"cmd":"room","action":"open" | "state" | "unlock" (part) | "tap" (part) | "variant" (variant)
//   | "close"}
// Objects are indexed in drawing order (0 at the back); x, y are canvas points.
#pragma once

namespace engine {
class Driver;
}

class DecorDriverCommands {
public:
    static void Register(engine::Driver& driver);
};

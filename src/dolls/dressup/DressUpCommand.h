// DressUpCommand: the automation driver's "dressup" command. It answers what
// a script cannot read from the object tree alone: the selected tab, the
// look, each paint card's covered share, and the grid's visible cells in
// grid order with the item each shows and whether it is locked or worn.
// Without the dress-up screen it answers {"ok":false}.
#pragma once

namespace engine {
class Driver;
}

class DressUpCommand {
public:
    static void Register(engine::Driver& driver);
};

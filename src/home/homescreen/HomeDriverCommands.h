// HomeDriverCommands: what a script reads of the home screen and the events:
//   {"cmd":"home"}                   gates, trophy bar, hint and city
//   {"cmd":"event","type":"wedding"} one event's run, join, score, rank and reward
//   {"cmd":"spin"}                   the wheel: turning, angle, drawn segment
#pragma once

namespace engine {
class Driver;
}

class HomeDriverCommands {
public:
    static void Register(engine::Driver& driver);
};

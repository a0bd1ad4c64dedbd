// HomeScreenBuilder: scene 2's home screen, built in code — the canvas
// "HomeScene" with the screen "HomeScreen", its HomeController, the event
// schedule, and every button wired.
#pragma once

class HomeScreenBuilder {
public:
    static void BuildScene();
};

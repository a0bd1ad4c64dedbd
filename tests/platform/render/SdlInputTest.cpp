/*
 * Feeds hand-built SDL events to an SdlInput and compares the calls that reach its InputSink with
 * expected lists of text. The fixture boots a small engine, attaches a recording sink, and lets
 * tests push events straight through Handle. Focus, pause and quit are checked on the engine
 * itself rather than on the sink. The last test opens a window and sends events through SDL's real
 * queue and Poll, so that window pixels and finger fractions are seen arriving as canvas points.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/render/TempContent.h"
#include "render/SdlInput.h"
#include "render/SdlRenderBackend.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

using namespace engine;

namespace {

// Writes each call as text, so expectations read as a list.
class RecordingSink : public InputSink {
public:
    void PointerDown(float x, float y) override { Add("down", x, y); }
    void PointerMove(float x, float y) override { Add("move", x, y); }
    void PointerUp(float x, float y) override { Add("up", x, y); }
    void BackKey() override { calls.push_back("back"); }
    void TextInput(std::string_view utf8) override { calls.push_back("text " + std::string(utf8)); }
    void Backspace() override { calls.push_back("backspace"); }
    void Submit() override { calls.push_back("submit"); }
    std::vector<std::string> calls;

private:
    // Rounds to the nearest whole unit, so float error in scaling a fraction such as 0.1 of 1080
    // still reads as 108.
    void Add(const char* what, float x, float y) {
        calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(std::lround(x))) +
                        "," + std::to_string(static_cast<int>(std::lround(y))));
    }
};

class FocusRecorder : public Component {
public:
    explicit FocusRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnApplicationFocus(bool focused) override { log_->push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log_->push_back(paused ? "pause" : "resume"); }

private:
    // Borrowed from the test: it must outlive the last focus or pause callback.
    std::vector<std::string>* log_;
};

// Motion and button events use different members of the SDL_Event union, so the type decides which
// one is filled. A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Positions are fractions of the window from 0 to 1, not pixels. The default touch id only has to
// differ from SDL_MOUSE_TOUCHID, which marks fingers that SDL made from the mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is set and the key symbol stays zero, so these tests depend on keys being told
// apart by scancode.
SDL_Event Key(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array; strlcpy cuts what does not fit and still ends it
    // with a zero.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // Runs after every member is built, so the address of the sink is valid although it is
    // declared last.
    SdlInputTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
        input.SetSink(&sink);
    }
    // Forgets earlier calls first, so the result holds just what these events caused. State inside
    // the input, such as text editing, carries over between calls.
    std::vector<std::string> Feed(std::initializer_list<SDL_Event> events) {
        sink.calls.clear();
        for (const SDL_Event& e : events) input.Handle(e);
        return sink.calls;
    }
    using Calls = std::vector<std::string>;

    // Declared before the input, whose initialiser takes it: members are built in order of
    // declaration.
    Engine engine;
    SdlInput input{engine};
    RecordingSink sink;
};

}  // namespace

TEST_F(SdlInputTest, MouseAndFingersBecomeOnePointerAndTouchCopiesAreDropped) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        Calls expected;
    };
    // Finger fractions are scaled to the 1080 x 1920 canvas: (0.5, 0.25) becomes 540,480. Moves
    // with no press held report nothing, which is why the first and last motions of the drag are
    // not expected.
    const Case cases[] = {
        {"click and drag",
         {Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
          Mouse(SDL_MOUSEMOTION, 110, 220), Mouse(SDL_MOUSEBUTTONUP, 120, 240),
          Mouse(SDL_MOUSEMOTION, 130, 250)},
         {"down 100,200", "move 110,220", "up 120,240"}},
        {"right button ignored",
         {Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
          Mouse(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_RIGHT)},
         {}},
        {"touch with its mouse copies",
         {Finger(SDL_FINGERDOWN, 0.5f, 0.25f),
          Mouse(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERMOTION, 0.6f, 0.25f),
          Mouse(SDL_MOUSEMOTION, 648, 480, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 0.6f, 0.5f),
          Mouse(SDL_MOUSEBUTTONUP, 648, 960, SDL_TOUCH_MOUSEID)},
         {"down 540,480", "move 648,480", "up 648,960"}},
        {"a second finger waits",
         {Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2),
          Finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2), Finger(SDL_FINGERUP, 0.9f, 0.9f, 2),
          Finger(SDL_FINGERUP, 0.1f, 0.1f, 1)},
         {"down 108,192", "up 108,192"}},
        {"mouse made into touch is the mouse already",
         {Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID),
          Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEBUTTONUP, 10, 20)},
         {"down 10,20", "up 10,20"}},
    };
    for (const Case& c : cases) {
        sink.calls.clear();
        // One SdlInput serves all the cases, so each accepted press is released within its own
        // case; one left held would leak into the next.
        for (const SDL_Event& e : c.events) input.Handle(e);
        EXPECT_EQ(sink.calls, c.expected) << c.name;
    }
}

TEST_F(SdlInputTest, KeysGoBackOrEditByWhetherAFieldIsEdited) {
    // With no field edited, Escape, the Back key and Backspace each go back, while the repeated
    // Escape adds nothing: four such key events, three calls.
    EXPECT_EQ(Feed({Key(SDL_SCANCODE_ESCAPE), Key(SDL_SCANCODE_ESCAPE, true),
                    Key(SDL_SCANCODE_AC_BACK), Key(SDL_SCANCODE_BACKSPACE),
                    Key(SDL_SCANCODE_RETURN), Text("a"), Key(SDL_SCANCODE_A)}),
              (Calls{"back", "back", "back"}));

    input.SetTextEditing(true);
    // While editing, Backspace deletes and its repeats count, so holding it keeps deleting. Escape
    // still goes back. The two-byte UTF-8 letter must arrive whole, in one call with the h.
    EXPECT_EQ(
        Feed({Text("h\xC3\xA9"), Key(SDL_SCANCODE_BACKSPACE), Key(SDL_SCANCODE_BACKSPACE, true),
              Key(SDL_SCANCODE_KP_ENTER), Key(SDL_SCANCODE_ESCAPE)}),
        (Calls{"text h\xC3\xA9", "backspace", "backspace", "submit", "back"}));

    input.SetTextEditing(false);
    EXPECT_EQ(Feed({Text("x"), Key(SDL_SCANCODE_BACKSPACE)}), (Calls{"back"}));
}

TEST_F(SdlInputTest, WindowLifeReachesTheEngine) {
    std::vector<std::string> log;
    GameObject::Create("watcher")->AddComponent<FocusRecorder>(&log);

    // Losing focus and being minimised are separate signals, giving blur and then pause; the way
    // back undoes them in reverse order.
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(engine.paused());
    Feed({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    // A pause the window did not cause is not the window's to lift.
    engine.SetPaused(true);
    // The engine is already paused when the window is minimised, so restoring the window must
    // leave that pause in place.
    Feed({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(engine.paused());
    engine.SetPaused(false);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlInputTest, WindowPixelsBecomeCanvasPointsThroughTheLetterbox) {
    testsupport::UseHeadlessSdl();
    SdlRenderBackend backend;
    WindowOptions options;
    options.width = 600;  // wider than 9:16: 30-pixel bars left and right
    options.height = 960;
    ASSERT_TRUE(backend.OpenWindow(options));
    // Drained here so that the later Poll meets the pushed events without these in front.
    input.Poll();  // the window's own events (shown, focus)

    // The scale is 960 / 1920 = 0.5, so the canvas is 540 pixels wide between the bars: (300 - 30)
    // / 0.5 = 540 and 480 / 0.5 = 960.
    EXPECT_EQ(backend.WindowToCanvas(300, 480), (Vec2{540, 960}));
    EXPECT_EQ(backend.WindowToCanvas(30, 0), (Vec2{0, 0}));
    EXPECT_EQ(backend.WindowToCanvas(570, 960), (Vec2{1080, 1920}));
    EXPECT_LT(backend.WindowToCanvas(10, 100)->x, 0);  // in the left bar

    // Real events through SDL's queue: the window's logical size rescales
    // them. They name the window, which is the newest one.
    Uint32 id = 0;
    // There is no early exit, so the highest live id wins.
    for (Uint32 i = 1; i < 1000; ++i) {
        if (SDL_GetWindowFromID(i)) id = i;
    }
    ASSERT_NE(id, 0u);
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 300, 480);
    SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, 80, 100);
    SDL_Event touch = Finger(SDL_FINGERDOWN, 0.25f, 0.5f, 3);
    SDL_Event lift = Finger(SDL_FINGERUP, 0.25f, 0.5f, 3);
    // The window id sits in a different union member for buttons and fingers, hence two loops.
    for (SDL_Event* e : {&down, &up}) e->button.windowID = id;
    for (SDL_Event* e : {&touch, &lift}) e->tfinger.windowID = id;
    for (SDL_Event* e : {&down, &up, &touch, &lift}) SDL_PushEvent(e);
    sink.calls.clear();
    input.Poll();
    // The release is at ((80 - 30) / 0.5, 100 / 0.5) = 100,200. The finger's 0.25 is a share of
    // the whole window, bars included: 150 pixels, then (150 - 30) / 0.5 = 240.
    EXPECT_EQ(sink.calls, (Calls{"down 540,960", "up 100,200", "down 240,960", "up 240,960"}));
}

/*
 * Checks text entry from the tap that focuses a field to the listeners that hear about it. The
 * fixture builds one field with a label and an Ok button, and records value changes and finished
 * edits in two separate lists. Typing goes through the event system to whichever field has the
 * focus, so a test first taps the field at {540, 960} or activates it from code. Editing ends on
 * submit or when the focus moves elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using namespace engine;
using uitest::UiTest;

namespace {

// A name field in the middle of the canvas and a button below it.
class InputFieldTest : public UiTest {
protected:
    // Google Test makes a fresh fixture for each test, so the lists and the click count start
    // empty. The listeners capture this and write into those members.
    InputFieldTest() {
        RectTransform* canvas = MakeCanvas();
        Image* box = MakeImage("Name", canvas, {0, 0}, {600, 100});
        field = box->gameObject()->AddComponent<InputField>();
        label =
            RectTransform::Create("Label", box->gameObject())->gameObject()->AddComponent<Text>();
        field->textComponent = label;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        // Placed 400 below the centre, so a tap at {540, 1360} lands on it and outside the field.
        MakeButton("Ok", canvas, {0, -400}, {300, 100}, &okClicks);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    int okClicks = 0;
};

}  // namespace

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    const struct {
        const char* what;
        int limit;
        // Each entry is one TypeText call, so a row can split its input between calls: the broken
        // UTF-8 row ends a call on a lone lead byte, which becomes the replacement character
        // U+FFFD.
        std::vector<const char*> typed;
        const char* expected;
    } cases[] = {
        {"no limit", 0, {"Lily", " Rose"}, "Lily Rose"},
        {"cut inside a typed chunk", 5, {"abc", "defg"}, "abcde"},
        {"accented letters are one character each",
         2,
         {"\xC3\xA9\xC3\xA9\xC3\xA9"},
         "\xC3\xA9\xC3\xA9"},
        {"a full field takes nothing more", 3, {"abc", "d", "e"}, "abc"},
        {"broken UTF-8 never lands half a character",
         4,
         {"a\xC3", "b"},
         "a\xEF\xBF\xBD"
         "b"},
        {"control characters and newlines are dropped", 0, {"a\tb\nc\r"}, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous row's text, which would otherwise count against the new limit.
        field->SetTextWithoutNotify("");
        field->characterLimit = c.limit;
        field->ActivateInputField();
        for (const char* t : c.typed) events().TypeText(t);
        EXPECT_EQ(field->text(), c.expected);
    }
    // What is shown follows the text.
    engine.StepFrames(1);
    EXPECT_EQ(label->text, field->text());
    // Text set from code is held to the limit too.
    field->characterLimit = 3;
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacter) {
    TapCanvas({540, 960});
    // Without the focus the typing below would reach nothing, so the test stops here.
    ASSERT_TRUE(field->isFocused());
    events().TypeText("ab\xC3\xA9");
    events().KeyBackspace();
    EXPECT_EQ(field->text(), "ab");
    events().KeyBackspace();
    events().KeyBackspace();
    events().KeyBackspace();  // on an empty field: nothing happens
    EXPECT_EQ(field->text(), "");
    // Four entries: typing three characters in one call is a single change, each effective
    // backspace is one more, and the backspace on the empty field reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"a"
                                                 "b\xC3\xA9",
                                                 "ab", "a", ""}));
}

TEST_F(InputFieldTest, EditingEndsOnSubmitAndWhenTheFocusMovesAway) {
    TapCanvas({540, 960});
    EXPECT_TRUE(events().IsEditingText());
    events().TypeText("Mia");
    events().Submit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Mia"}));
    events().TypeText("x");  // no longer focused
    EXPECT_EQ(field->text(), "Mia");

    TapCanvas({540, 960});
    // Focusing again keeps the old text and typing adds to its end, giving "Mia!".
    events().TypeText("!");
    TapCanvas({540, 1360});  // the Ok button takes the press
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(field->isFocused());
    // The press on the button ended the edit exactly once, and the "x" typed without focus left no
    // entry.
    EXPECT_EQ(ended, (std::vector<std::string>{"Mia", "Mia!"}));
}

TEST_F(InputFieldTest, ReadOnlyOrLockedFieldsTakeNoTyping) {
    field->readOnly = true;
    TapCanvas({540, 960});
    events().TypeText("a");
    EXPECT_EQ(field->text(), "");

    field->readOnly = false;
    // Ends any editing begun by the first tap, so the focus check below depends on the locked
    // field alone.
    events().Submit();
    field->SetInteractable(false);
    TapCanvas({540, 960});
    EXPECT_FALSE(field->isFocused());
    events().TypeText("a");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, EndEditListenerMayDestroyTheField) {
    Ref<GameObject> box(field->gameObject());
    // Runs after the fixture's own onEndEdit listener, which was added first, so "Zoe" is recorded
    // before the field goes. From the submit on, the field pointer dangles and only the Ref may be
    // asked.
    field->onEndEdit.AddListener(
        [this, box](const std::string&) { engine.DestroyImmediate(box.get()); });
    TapCanvas({540, 960});
    events().TypeText("Zoe");
    events().Submit();
    EXPECT_FALSE(box);
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoe"}));
    events().TypeText("more");  // the selection is gone with it
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

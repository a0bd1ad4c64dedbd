// InputField: a line (or box) of text the player types into, such as the
// profile name. A tap selects and focuses it; the event system then hands it
// typed text, backspaces and submit. Editing ends on submit or when the
// focus moves away, and onEndEdit reports the text. characterLimit counts
// characters (code points), not bytes.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "ui/IDeselectHandler.h"
#include "ui/IPointerClickHandler.h"
#include "ui/ISelectHandler.h"
#include "ui/Selectable.h"
#include "ui/UiEvent.h"

namespace engine {

class Text;

enum class InputContentType { Standard, IntegerNumber, Alphanumeric };
enum class InputLineType { SingleLine, MultiLine };

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: no limit
    InputContentType contentType = InputContentType::Standard;
    InputLineType lineType = InputLineType::SingleLine;
    bool readOnly = false;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; notifies when the text changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    // Focuses the field for typing (when interactable) and selects it.
    void ActivateInputField();
    // Ends editing: onEndEdit when it was focused.
    void DeactivateInputField();

    // What the event system hands the focused field.
    void AppendText(std::string_view utf8);
    void Backspace();
    void SubmitText();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    // The part of utf8 this field accepts, cut to fit the limit.
    std::string Filter(std::string_view utf8) const;
    void ShowText();
    bool CanEdit() const { return focused_ && !readOnly && IsInteractable(); }

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine

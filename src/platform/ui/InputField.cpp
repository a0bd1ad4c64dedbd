/*
 * Holds the typed text as UTF-8 and keeps it within the field's rules. Typed and assigned text
 * both pass through Filter before being stored, then ShowText copies the result to the label and
 * toggles the placeholder. Selection and focus drive each other: a click or selection focuses the
 * field, while losing the selection, submitting or being disabled ends editing. Listeners run
 * after the state has been updated, since they may change or destroy the field.
 */
#include "ui/InputField.h"

#include "json/Utf8.h"
#include "runtime/GameObject.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Text.h"

namespace engine {

namespace {

// Byte length of the UTF-8 sequence that starts with lead (1 for junk,
// which ReplaceInvalidUtf8 has already turned into U+FFFD).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Hops from lead byte to lead byte, so an "é" of two bytes counts once.
std::size_t CountCodePoints(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

bool IsAsciiDigit(std::string_view cp) {
    return cp.size() == 1 && cp[0] >= '0' && cp[0] <= '9';
}
bool IsAsciiLetter(std::string_view cp) {
    return cp.size() == 1 && ((cp[0] >= 'a' && cp[0] <= 'z') || (cp[0] >= 'A' && cp[0] <= 'Z'));
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

// Counts the stored text towards the limit, so a caller replacing the text must empty text_ first.
// With a limit of 5 and "abc" stored, adding "xyz" yields "xy". Rejected characters are skipped
// without using up any of the limit.
std::string InputField::Filter(std::string_view utf8) const {
    std::string clean = ReplaceInvalidUtf8(utf8);
    std::size_t have = CountCodePoints(text_);
    std::string out;
    for (std::size_t i = 0; i < clean.size();) {
        std::size_t len =
            std::min(SequenceLength(static_cast<unsigned char>(clean[i])), clean.size() - i);
        std::string_view cp(clean.data() + i, len);
        i += len;
        if (characterLimit > 0 && have >= static_cast<std::size_t>(characterLimit)) break;
        unsigned char c = static_cast<unsigned char>(cp[0]);
        bool newline = cp == "\n";
        if (newline && lineType == InputLineType::SingleLine) continue;
        if (!newline && (c < 0x20 || c == 0x7F)) continue;  // control characters
        if (contentType == InputContentType::IntegerNumber) {
            // A minus passes only as the very first character, so "-1-2" pasted into an empty
            // field becomes "-12".
            bool leadingMinus = cp == "-" && text_.empty() && out.empty();
            if (!IsAsciiDigit(cp) && !leadingMinus) continue;
        } else if (contentType == InputContentType::Alphanumeric) {
            if (!IsAsciiDigit(cp) && !IsAsciiLetter(cp)) continue;
        }
        out.append(cp);
        ++have;
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_.clear();
    text_ = Filter(text);
    ShowText();
}

void InputField::SetText(std::string_view text) {
    std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    EventSystem& events = EventSystem::Get();
    // Selecting can lead back here through OnSelect; this check keeps an already selected field
    // from being selected again.
    if (events.currentSelectedGameObject() != gameObject())
        events.SetSelectedGameObject(gameObject());
}

// Clearing focused_ before the callback makes a second call return early, so one editing session
// reports its end once.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    // A copy: a listener may destroy this field.
    std::string ended = text_;
    onEndEdit.Invoke(ended);
}

void InputField::AppendText(std::string_view utf8) {
    if (!CanEdit()) return;
    std::string add = Filter(utf8);
    if (add.empty()) return;
    text_ += add;
    ShowText();
    std::string now = text_;
    onValueChanged.Invoke(now);
}

void InputField::Backspace() {
    if (!CanEdit() || text_.empty()) return;
    // Step back over continuation bytes to the start of the last character.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    // For "aé", bytes 61 C3 A9, cut steps back from 2 to 1 and the erase leaves "a".
    text_.erase(cut);
    ShowText();
    std::string now = text_;
    onValueChanged.Invoke(now);
}

void InputField::SubmitText() {
    if (!focused_) return;
    // A multi-line field takes submit as a line break and stays focused; a read-only one falls
    // through and submits.
    if (lineType == InputLineType::MultiLine && CanEdit()) {
        AppendText("\n");
        return;
    }
    // Listeners of onSubmit and onEndEdit may destroy this field, so the reference is tested after
    // each before any member is touched.
    Ref<InputField> self(this);
    std::string submitted = text_;
    onSubmit.Invoke(submitted);
    if (!self) return;
    DeactivateInputField();
    if (!self) return;
    EventSystem& events = EventSystem::Get();
    // Only gives up the selection if a listener has not already moved it elsewhere. The OnDeselect
    // that may follow finds the field unfocused and reports nothing.
    if (events.currentSelectedGameObject() == gameObject()) events.SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field on its way out does not report: its listeners' objects may
    // be going with it.
    if (IsDestroying()) {
        focused_ = false;
        return;
    }
    DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Refreshing on each late update also covers a label or placeholder assigned after Awake, or a
    // label text overwritten by other code.
    ShowText();
}

void InputField::ShowText() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine

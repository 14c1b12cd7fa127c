#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"

// Turns the text label on its object into a localised one: shows the table's text for key and
// shows it again when the language changes. The label is the object's interface text when it has
// one, else its world text.
class LocTextScr : public qx::Component {
public:
    std::string key;   // empty: the label's own text is the key
    bool isUI = false; // whether the label is an interface text; found again on every use

    // The label's text becomes the table's text for key_f when the table knows it.
    void SetText(std::string key_f);
    // Finds the label again, takes its text as the key when none is set, and localises it.
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<std::string> LabelText();
    void SetLabelText(const std::string& value);
    int languageListener = 0;
};

#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ITextTarget.h"

// Turns the text label on its object into a localised one: shows the table's text for key and
// shows it again when the language changes.
class LocTextScr : public qx::Component {
public:
    std::string key;    // empty: the label's own text is the key
    bool isUI = false;  // whether the label is a screen text; found again on every use

    // The label's text becomes the table's text for key_f when the table knows it.
    void SetText(std::string key_f);
    // Finds the label again, takes its text as the key when none is set, and localises it.
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    qx::ITextTarget* Label();
    int languageListener = 0;
};

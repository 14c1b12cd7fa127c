#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace qx {
class Button;
class Graphic;
class Text;
} // namespace qx

// One entry of the saved-group library: a folder (opened by a tap) or a group file (chosen by a
// tap); held for a second it asks whether to delete.
class MyObjectButtonScr : public qx::Component {
public:
    static constexpr float HOLD = 1.f;

    qx::Ref<qx::Text> text;
    std::string id;   // folder name, or file name without extension
    std::string path; // full path of the folder or file
    int type = 0;     // 0 file, 1 folder
    bool flag = false; // the hold fired during this press

    void Awake() override;
    void MDown();
    void MUp();
    void click();
    void TryDelete();
    void SetSelect(bool on);
    void SetType(int t);
    void SetText(const std::string& label, const std::string& fullPath);

private:
    qx::Ref<qx::Graphic> image;
};

#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotMove;
namespace qx {
class GameObject;
class Image;
class Transform;
} // namespace qx

// The chapter-12 picture puzzle: pick three pictures and the panel says whether you are a person or a
// robot. Only the robot verdict lets the scene go on: a bot walks off and the puzzle is gone for good.
class Story12Captcha2 : public qx::Component {
public:
    std::vector<qx::Ref<qx::Image>> btns;  // the pictures; the first three are the "right" ones
    qx::Ref<qx::Transform> btnParrents;
    int counter = 0;
    qx::Color cc{0.4f, 1.f, 0.8f, 1.f};
    qx::Ref<qx::GameObject> loadGo;
    qx::Ref<qx::GameObject> letterROBOT, lettterMAN;
    qx::Ref<qx::GameObject> oldLetter, newLetter;
    qx::Ref<qx::GameObject> trigger;
    bool pass = false;
    qx::Ref<BotMove> bot;

    void OnEnable() override { Refresh(); }

    void Refresh();
    void Click(int id);
    void Verdict();
    bool CheckImg() const;
    void SayVerdict();
    void ChangeLetter();

private:
    bool IsSelected(int i) const;
};

#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <map>
#include <string>

namespace qx {
class Button;
class InputField;
class Text;
} // namespace qx

// One button of the snap-step menu: a tap chooses its step, a hold of a second deletes it.
class SnapButtonScr : public qx::Component {
public:
    qx::Ref<qx::Button> button;
    qx::Ref<qx::Text> text;

    float SnapVal() const { return snapVal; }

    void Awake() override;
    void ChangeSnap(float newVal);
    void RemoveSnap();
    void CancelRemove();

private:
    void TakeParts();
    float snapVal = 0;
};

// The menu of the inspector's snap steps, kept in step with the editor's settings file: one button
// per step, largest first, and a field with an add button for a new one.
class SnapController : public qx::Component {
public:
    static inline qx::Ref<SnapController> instance;
    static constexpr float REMOVE_DELAY = 1.f;

    qx::Ref<qx::GameObject> menu; // shown by the inspector, hidden by CloseMenu
    qx::Ref<qx::Transform> btnHolder;
    std::string buttonPrefab;
    qx::Ref<qx::InputField> ifld;
    std::map<float, qx::Ref<qx::GameObject>> buttons;
    std::map<float, qx::RoutineHandle> removalCoroutines;

    void Awake() override;
    void OnDestroy() override;

    void AddSnap(float snapFloated);
    void AddSnap();
    void SortButtons();
    void ClickSnap(float newVal);
    void CloseMenu();
    void ScheduleRemove(float snapVal);
    void CancelScheduledRemove(float snapVal);
    void RawRemove(float snapVal);
};

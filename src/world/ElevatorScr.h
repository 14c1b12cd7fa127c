#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MoveGO;
namespace qx {
class AudioSource;
class TextMesh;
} // namespace qx

// The story lift: a path mover with two doors, a power indicator, a motor sound that winds down
// as the lift nears its stop, and a floor sign.
class ElevatorScr : public qx::Component {
public:
    float pp = 0.6f; // the motor's running pitch
    qx::Ref<qx::GameObject> ldOn, ldOff, rdOn, rdOff, engOn, engOff;
    qx::Ref<qx::AudioSource> clickAus;
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<MoveGO> moveGo;
    bool isMove = false;
    bool flag = false;
    qx::Ref<qx::TextMesh> liftText;

    void Awake() override;
    void Update() override;

    void SetPitch(float pitch);
    void SetLeftDoor(bool arg) { Show(ldOn, ldOff, arg); }
    void SetRightDoor(bool arg) { Show(rdOn, rdOff, arg); }
    void SetElevator(bool arg) { Show(engOn, engOff, arg); }
    void SwitchLeftDoor() { SetLeftDoor(Shown(ldOff)); }
    void SwitchRightDoor() { SetRightDoor(Shown(rdOff)); }
    void SwitchEnergo() { SetElevator(Shown(engOff)); }
    void SwitchDoors();
    void PlayDoorSound(bool arg);
    void GoToNextLevel();
    void OpenAndDisable();
    void LoadLift();
    void ChangeTextOnEnd();

private:
    static void Show(const qx::Ref<qx::GameObject>& on, const qx::Ref<qx::GameObject>& off, bool arg);
    static bool Shown(const qx::Ref<qx::GameObject>& go);
};

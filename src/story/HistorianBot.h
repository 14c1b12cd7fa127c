#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MyEvents.h"
#include "gameplay/IDialog.h"
#include "gameplay/IUsable.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace qx

// The guide robot: floats along its stretch of the level after the hero, starts talking when the hero
// comes close and stops when the hero walks away (a little further than where it started, so a hero
// standing at the edge does not flicker it), shows a face per line on itself and in the dialog box,
// and lets chapter scripts change its lines, faces and place in the dialogue.
class HistorianBot : public qx::Component, public IDialog, public IUsable {
public:
    static constexpr float TALK_DIST = 1.6f;     // starts talking closer than this
    static constexpr float KEEP_DIST = 1.8f;     // keeps talking closer than this
    static constexpr float BLOCK_TIME = 0.25f;   // ignores the hero this long after it stopped
    static constexpr float FACE_BACK_TIME = 3.f; // the face goes back to the first this long after the end
    static constexpr const char* KEY_PREFIX = "historian_";

    std::vector<std::string> text{""};
    bool isKey = false;
    std::vector<int> faceId{0};
    std::vector<std::shared_ptr<qx::Sprite>> dialogFaceSpr, frontFaceSpr;
    std::vector<std::shared_ptr<qx::Sprite>> faceMas, frontFaceMas;
    int step = 0;
    int goStep = -1;
    qx::Ref<qx::GameObject> someGo;
    int blockDialog = -1;
    bool freezeStep = false;
    qx::Ref<qx::Transform> robot;
    qx::Ref<qx::SpriteRenderer> face;
    qx::Vector2 minMaxX{-1, 1};
    float speed = 0.025f;
    float distForText = TALK_DIST;
    bool isActive = false;
    float dialogBlockTimer = 0;
    MyIntEvent showDialogEvent, dialogHide;

    void Awake() override;
    void OnTriggerStay2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    std::vector<std::string> GetText() override { return text; }
    std::optional<std::vector<std::shared_ptr<qx::Sprite>>> GetFace() override;
    void ShowId(int line) override;
    int GetDialogStep() override;
    void AddStep() override;
    void DialogEnd() override;

    void StartUse() override {}
    void StopUse() override;

    void normFace();
    void SetStep(int s) { step = s; }
    void SetText(const std::string& value, int line, bool key);
    void SetFace(int faceIndex, int line);
    void ShowDialogStep(int line, bool show);
    void RechangeDialog(const std::vector<std::string>& lines, const std::vector<int>& faces, bool key);

private:
    int64_t lastStep = -1; // the physics step already handled: the hero may touch with several colliders
    void Show();
    void Hide();
    void BuildFaces();
    std::shared_ptr<qx::Sprite> FaceAt(const std::vector<std::shared_ptr<qx::Sprite>>& list, int index) const;
};

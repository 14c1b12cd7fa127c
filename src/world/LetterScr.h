#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MyEvents.h"
#include "gameplay/IDialog.h"
#include "gameplay/IUsable.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/HowToShow.h"

namespace qx {
class AudioSource;
class Collider2D;
class Sprite;
} // namespace qx

// A sign: shows its lines in the dialog box while the local hero stands at it. A map's sign has one
// line, with expressions in braces evaluated when the level is built; a story sign's lines are keys
// of the localisation table.
class LetterScr : public qx::Component, public IDialog, public IUsable, public IParameters {
public:
    qx::Ref<qx::AudioSource> aus;
    bool isActive = false;
    bool isShowed = false;
    bool playSound = false;
    HowToShow showType = HowToShow::Repeat;
    bool isKey = false;
    bool noExit = false;
    int step = 0;
    std::vector<std::string> text{""};
    int col_count = 0;
    std::vector<std::shared_ptr<qx::Sprite>> dialogSprite;
    MyIntEvent showDialogEvent;
    float timerAutoNext = 0;
    bool doEventOnEnd = false;
    std::string sourceConstructorText;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    std::vector<std::string> GetText() override { return text; }
    std::optional<std::vector<std::shared_ptr<qx::Sprite>>> GetFace() override;
    std::shared_ptr<qx::Sprite> GetFrontFace() { return nullptr; }
    void ShowId(int) override {}
    int GetDialogStep() override;
    void AddStep() override;
    void DialogEnd() override;
    // Only story signs, whose lines come from our own table, may use the widget's markup.
    bool IsRichText() override { return isKey; }

    void StartUse() override {}
    void StopUse() override;
    void AutoNext();

    std::vector<std::string> GetParameters() override { return {sourceConstructorText}; }
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override {}

private:
    void Show();
    void Hide();
    bool ValidStep() const { return step >= 0 && step < static_cast<int>(text.size()); }
};

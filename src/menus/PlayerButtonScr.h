#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class Image;
class NetService;
class Text;
} // namespace qx

// One row of the joined room's player list: the name, the master's sign, the download and update
// icons, the chat bubble and the master's kick button.
class PlayerButtonScr : public qx::Component {
public:
    static constexpr float BUBBLE_SECONDS = 4.f;
    static constexpr float FADE_PER_STEP = 0.07f;

    int _player = qx::kNoActor;
    qx::Ref<qx::Text> _text;
    qx::Color playerColor{1.f, 0.91f, 0.16f, 1.f};
    qx::Ref<qx::GameObject> sign, download, update, kickButton;
    // A moderator's kick and mute of the row's player, shown by a moderator's click on the row.
    qx::Ref<qx::GameObject> modGo;
    qx::Ref<qx::Text> msgText;
    qx::Ref<qx::Image> msgImage;

    void setInfo(int player);
    void setMyPlayer();
    void setMasterPlayer();
    int getInfo() const { return _player; }
    bool isHaveMap(bool unused = false);
    void check();
    void downloading(bool on);
    void click();
    void kick();
    void modKick();
    void modMute();
    void ShowChatMessage(const std::string& text);
    void StartDisapear();

private:
    qx::NetService& Net() const;
};

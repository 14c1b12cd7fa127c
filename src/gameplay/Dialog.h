#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

class IDialog;
namespace qx {
class GameObject;
class Image;
class Sprite;
class Text;
class AudioSource;
} // namespace qx

// The dialog box: shows one dialogue source a line at a time; a tap shows the next line or closes it.
class Dialog : public qx::Component {
public:
    qx::Ref<qx::Text> text;
    qx::Ref<qx::Image> face;
    std::shared_ptr<qx::Sprite> defaultFace;
    qx::Ref<qx::GameObject> endFrame;
    qx::Ref<qx::GameObject> notEndFrame;

    void ShowDialog(IDialog* source);
    void Click();
    void Hide();
    void Hide(IDialog* source);
    bool isShow() const;
    void SetFace(std::shared_ptr<qx::Sprite> picture);
    IDialog* GetDialog() const { return nowDialog.get(); }

    qx::Ref<IDialog> nowDialog;
};

#include "foundation/MyDisableAfterAnim.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(MyDisableAfterAnim) { r.method("Disable", &MyDisableAfterAnim::Disable); }

void MyDisableAfterAnim::Disable() { gameObject()->SetActive(false); }

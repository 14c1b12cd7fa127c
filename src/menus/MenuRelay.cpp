/*
 * Forwards a button's method name to the scene's MenuScr and logs a warning when there is no menu
 * or nothing answers.
 */
#include "menus/MenuRelay.h"

#include "menus/InEngine.h"
#include "menus/MenuScr.h"
#include "platform/Log.h"
#include "platform/Registry.h"

QX_COMPONENT(MenuRelay) {
    r.method("Menu", &MenuRelay::Menu);
}

void MenuRelay::Menu(std::string method) {
    MenuScr* menu = InEngine<MenuScr>(*gameObject()->engine());
    if (!menu || !menu->gameObject()->SendMessage(method)) qx::Log::Warning("MenuRelay: nothing answers " + method);
}

#pragma once
#include <string>

#include "platform/Component.h"

// Lets a window made from a template reach the menu controller of its scene: a button calls
// Menu("clkBack") and the controller answers.
class MenuRelay : public qx::Component {
public:
    void Menu(std::string method);
};

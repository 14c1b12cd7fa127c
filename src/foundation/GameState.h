#pragma once

// What the next or current scene plays. Held in MyConst::gameState; the menu and the scenes that
// start a game set it.
enum class GameState { Hard_level = 0, Story = 1, Floor = 2, Custom_map = 3, Lift = 4, Menu = 5 };

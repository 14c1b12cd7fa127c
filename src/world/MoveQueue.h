#pragma once

// The orders in which the waypoint walkers of interface elements and exact walkers go through
// their points.
enum class MoveQueue { cycle = 0, pingPong = 1, oneWay = 2, jumpToStart = 3, someThingInTheEnd = 4 };

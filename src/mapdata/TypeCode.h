// Written by tools/gen_catalogue.py from its catalogue table: change the table and run it again.
#pragma once
#include <array>

// The type code of every object a map record places (field 0 of its line), and what the loader and
// the preview know of each. Codes never change once maps exist; code never spells one as a number.
namespace TypeCode {

inline constexpr int BLOCK = 0;
inline constexpr int DECORATION = 1;
inline constexpr int CHECKPOINT = 2;
inline constexpr int ONE_WAY_PLATFORM = 3;
inline constexpr int GROUND_TILE = 4;
inline constexpr int CRATE = 5;
inline constexpr int COIN = 6;
inline constexpr int ICE_TILE = 7;
inline constexpr int KILL_BLOCK = 8;
inline constexpr int ACID_ZONE = 9;
inline constexpr int STAR = 10;
inline constexpr int JUMPER = 11;
inline constexpr int STONE_BLOCK = 12;
inline constexpr int TOUCH_START_SHIFT_TILE = 13;
inline constexpr int PUSH_BLOCK = 14;
inline constexpr int FINGER_TILE = 15;
inline constexpr int TILT_TILE = 16;
inline constexpr int SIGN = 17;
inline constexpr int KEY = 18;
inline constexpr int LOCK = 19;
inline constexpr int CAMERA_ZONE = 20;
inline constexpr int CONVEYOR = 21;
inline constexpr int SWITCHING_PLATFORM = 22;
inline constexpr int COOKIE_TILE = 23;
inline constexpr int CRUMBLING_BLOCK = 24;
inline constexpr int SONG_CUBE = 25;
inline constexpr int BUMPER = 26;
inline constexpr int SPIKE_STRIP = 27;
inline constexpr int BULL = 28;
inline constexpr int HINT_SIGN = 29;
inline constexpr int PORTAL = 30;
inline constexpr int USE_PORTAL = 31;
inline constexpr int POWER_UP = 32;
inline constexpr int FLY_BONUS = 33;
inline constexpr int BONUS_POINT = 34;
inline constexpr int DASH_POINT = 35;
inline constexpr int JUMP_POINT = 36;
inline constexpr int TRIGGER_BLOCK = 37;
inline constexpr int PULSE_BLOCK = 38;
inline constexpr int PIECE_TILE = 39;
inline constexpr int ROTOR = 40;
inline constexpr int NETWORK_TRIGGER = 41;
inline constexpr int EXPRESSION_REFRESHER = 42;
inline constexpr int PARAMETER_SETTER = 43;
inline constexpr int POSITION_SETTER = 44;
inline constexpr int ENABLE_SETTER = 45;
inline constexpr int COLOUR_SETTER = 46;
inline constexpr int PAUSE_BLOCK = 47;
inline constexpr int BOT = 48;
inline constexpr int BOT_CONTROLLER = 49;
inline constexpr int GRAVITY_AREA = 50;
inline constexpr int ROTATION_SETTER = 51;
inline constexpr int WIND_ZONE = 52;
inline constexpr int AIMED_GUN = 53;
inline constexpr int AXIS_GUN = 54;
inline constexpr int ANGLE_SETTER = 55;
inline constexpr int OFFSET_SETTER = 56;
inline constexpr int SIZE_SETTER = 57;
inline constexpr int SHIFT_CONTROLLER = 58;
inline constexpr int DASH_BOT = 59;
inline constexpr int HOOK_BOT = 60;
inline constexpr int CARRIER_BOT = 61;
inline constexpr int FLYING_BOT = 62;
inline constexpr int BALL = 63;
inline constexpr int RECYCLER = 64;
inline constexpr int BOT_BUILDER = 65;
inline constexpr int BUTTON = 66;
inline constexpr int DISPLAY_FIGURE = 67;
inline constexpr int MAGNET = 68;
inline constexpr int CRATE_MAKER = 69;
inline constexpr int SPEED_SETTER = 70;
inline constexpr int MOVE_TYPE_SETTER = 71;
inline constexpr int SPIN_SETTER = 72;
inline constexpr int PISTON = 73;
inline constexpr int RANDOM_RELAY = 74;
inline constexpr int TOGGLE_RELAY = 75;
inline constexpr int BALL_GUN = 76;
inline constexpr int LASER_GUN = 77;
inline constexpr int CONTROL_EVENT_TRIGGER = 78;
inline constexpr int POINT_REACH_TRIGGER = 79;
inline constexpr int CONTROL_TILE = 80;
inline constexpr int POINT_SETTER = 81;
inline constexpr int GROUND_CHECK_RELAY = 82;
inline constexpr int POINT_REMOVER = 83;
inline constexpr int CONDITION_RELAY = 84;
inline constexpr int STOP_SETTER = 85;
inline constexpr int TIMED_MOVE = 86;
inline constexpr int ABILITY_ACTIVATOR = 87;
inline constexpr int ABILITY_CONTROLLER = 88;
inline constexpr int IMPULSE = 89;
inline constexpr int SOUND_BLOCK = 90;
inline constexpr int HERO_GRAVITY_SETTER = 91;
inline constexpr int SKY_SETTER = 92;
inline constexpr int TIME_WARP = 93;
inline constexpr int TEXT_LABEL = 94;
inline constexpr int RECOLOUR_SETTER = 95;
inline constexpr int BODY_PAINT_AREA = 96;
inline constexpr int TROUSERS_PAINT_AREA = 97;
inline constexpr int CAMERA_TARGET = 98;
inline constexpr int SPAWNER = 99;
inline constexpr int BOT_SPAWNER = 100;
inline constexpr int FORCE_IMPULSE = 101;
inline constexpr int SLIPPERY_WALL = 102;
inline constexpr int ICE_BLOCK = 103;
inline constexpr int RICOCHET_GUN = 104;
inline constexpr int SCATTER_GUN = 105;
inline constexpr int GRAVITY_SWITCH = 106;
inline constexpr int DRIFT_TILE = 107;
inline constexpr int SHREDDER = 108;
inline constexpr int RETURNING_POWER_UP = 109;
inline constexpr int THREE_HIT_BOSS = 110;
inline constexpr int TWO_HIT_BOSS = 111;
inline constexpr int FOUR_PIECE_BOSS = 112;
inline constexpr int ACTIVATION_SETTER = 113;
inline constexpr int COUNT = 114;

// How a record's width and height reach the object.
enum class SizeKind {
    Cell,    // one copy per unit cell
    Scale,   // the local scale becomes (w, h)
    ScaleWH, // scaled; the editor keeps h equal to w
    Shift,   // the push block: its pusher's block is sized
    Fixed,   // never changes
    Sized,   // the sprite-and-collider sizer of kind sizeMode
};

struct Traits {
    SizeKind size;
    int sizeMode;         // the sizer's kind for Sized, else -1
    bool hiddenInPreview; // the floor preview does not draw it
    bool adoptsPushers;   // a push block put under it moves only its pusher here
};

inline constexpr std::array<Traits, COUNT> TRAITS = {{
    {SizeKind::Sized, 0, false, false}, // 0 BLOCK
    {SizeKind::Scale, -1, false, false}, // 1 DECORATION
    {SizeKind::Fixed, -1, true, false}, // 2 CHECKPOINT
    {SizeKind::Sized, 4, false, false}, // 3 ONE_WAY_PLATFORM
    {SizeKind::Cell, -1, false, false}, // 4 GROUND_TILE
    {SizeKind::Scale, -1, false, false}, // 5 CRATE
    {SizeKind::Fixed, -1, false, false}, // 6 COIN
    {SizeKind::Cell, -1, false, false}, // 7 ICE_TILE
    {SizeKind::Sized, 1, false, false}, // 8 KILL_BLOCK
    {SizeKind::Sized, 1, false, false}, // 9 ACID_ZONE
    {SizeKind::Fixed, -1, false, false}, // 10 STAR
    {SizeKind::Sized, 2, false, false}, // 11 JUMPER
    {SizeKind::Scale, -1, false, false}, // 12 STONE_BLOCK
    {SizeKind::Scale, -1, false, true}, // 13 TOUCH_START_SHIFT_TILE
    {SizeKind::Shift, -1, false, true}, // 14 PUSH_BLOCK
    {SizeKind::Scale, -1, false, true}, // 15 FINGER_TILE
    {SizeKind::Scale, -1, false, true}, // 16 TILT_TILE
    {SizeKind::Fixed, -1, false, false}, // 17 SIGN
    {SizeKind::Fixed, -1, false, false}, // 18 KEY
    {SizeKind::Fixed, -1, false, true}, // 19 LOCK
    {SizeKind::Scale, -1, true, false}, // 20 CAMERA_ZONE
    {SizeKind::Sized, 3, false, false}, // 21 CONVEYOR
    {SizeKind::Sized, 0, false, false}, // 22 SWITCHING_PLATFORM
    {SizeKind::Sized, 0, false, false}, // 23 COOKIE_TILE
    {SizeKind::Sized, 0, false, false}, // 24 CRUMBLING_BLOCK
    {SizeKind::Fixed, -1, false, false}, // 25 SONG_CUBE
    {SizeKind::Sized, 6, false, false}, // 26 BUMPER
    {SizeKind::Sized, 1, false, false}, // 27 SPIKE_STRIP
    {SizeKind::Scale, -1, false, true}, // 28 BULL
    {SizeKind::Fixed, -1, false, false}, // 29 HINT_SIGN
    {SizeKind::Fixed, -1, false, false}, // 30 PORTAL
    {SizeKind::Fixed, -1, false, false}, // 31 USE_PORTAL
    {SizeKind::Fixed, -1, false, false}, // 32 POWER_UP
    {SizeKind::Fixed, -1, false, false}, // 33 FLY_BONUS
    {SizeKind::Fixed, -1, false, false}, // 34 BONUS_POINT
    {SizeKind::Fixed, -1, false, false}, // 35 DASH_POINT
    {SizeKind::Fixed, -1, false, false}, // 36 JUMP_POINT
    {SizeKind::Scale, -1, true, false}, // 37 TRIGGER_BLOCK
    {SizeKind::Fixed, -1, true, false}, // 38 PULSE_BLOCK
    {SizeKind::Scale, -1, false, false}, // 39 PIECE_TILE
    {SizeKind::Scale, -1, false, false}, // 40 ROTOR
    {SizeKind::Fixed, -1, true, false}, // 41 NETWORK_TRIGGER
    {SizeKind::Fixed, -1, true, false}, // 42 EXPRESSION_REFRESHER
    {SizeKind::Fixed, -1, true, false}, // 43 PARAMETER_SETTER
    {SizeKind::Fixed, -1, true, false}, // 44 POSITION_SETTER
    {SizeKind::Fixed, -1, true, false}, // 45 ENABLE_SETTER
    {SizeKind::Fixed, -1, true, false}, // 46 COLOUR_SETTER
    {SizeKind::Fixed, -1, true, false}, // 47 PAUSE_BLOCK
    {SizeKind::Fixed, -1, false, false}, // 48 BOT
    {SizeKind::Fixed, -1, false, false}, // 49 BOT_CONTROLLER
    {SizeKind::Sized, 5, false, false}, // 50 GRAVITY_AREA
    {SizeKind::Fixed, -1, true, false}, // 51 ROTATION_SETTER
    {SizeKind::Scale, -1, false, false}, // 52 WIND_ZONE
    {SizeKind::Fixed, -1, false, false}, // 53 AIMED_GUN
    {SizeKind::Fixed, -1, false, false}, // 54 AXIS_GUN
    {SizeKind::Fixed, -1, true, false}, // 55 ANGLE_SETTER
    {SizeKind::Fixed, -1, true, false}, // 56 OFFSET_SETTER
    {SizeKind::Fixed, -1, true, false}, // 57 SIZE_SETTER
    {SizeKind::Fixed, -1, false, false}, // 58 SHIFT_CONTROLLER
    {SizeKind::Fixed, -1, false, false}, // 59 DASH_BOT
    {SizeKind::Fixed, -1, false, false}, // 60 HOOK_BOT
    {SizeKind::Fixed, -1, false, false}, // 61 CARRIER_BOT
    {SizeKind::Fixed, -1, false, false}, // 62 FLYING_BOT
    {SizeKind::ScaleWH, -1, false, false}, // 63 BALL
    {SizeKind::Fixed, -1, false, false}, // 64 RECYCLER
    {SizeKind::Fixed, -1, false, false}, // 65 BOT_BUILDER
    {SizeKind::Scale, -1, false, false}, // 66 BUTTON
    {SizeKind::Fixed, -1, false, false}, // 67 DISPLAY_FIGURE
    {SizeKind::Fixed, -1, false, false}, // 68 MAGNET
    {SizeKind::Fixed, -1, false, false}, // 69 CRATE_MAKER
    {SizeKind::Fixed, -1, true, false}, // 70 SPEED_SETTER
    {SizeKind::Fixed, -1, true, false}, // 71 MOVE_TYPE_SETTER
    {SizeKind::Fixed, -1, true, false}, // 72 SPIN_SETTER
    {SizeKind::Fixed, -1, false, false}, // 73 PISTON
    {SizeKind::Fixed, -1, true, false}, // 74 RANDOM_RELAY
    {SizeKind::Fixed, -1, true, false}, // 75 TOGGLE_RELAY
    {SizeKind::Fixed, -1, false, false}, // 76 BALL_GUN
    {SizeKind::Fixed, -1, false, false}, // 77 LASER_GUN
    {SizeKind::Fixed, -1, true, false}, // 78 CONTROL_EVENT_TRIGGER
    {SizeKind::Fixed, -1, true, false}, // 79 POINT_REACH_TRIGGER
    {SizeKind::Scale, -1, false, false}, // 80 CONTROL_TILE
    {SizeKind::Fixed, -1, true, false}, // 81 POINT_SETTER
    {SizeKind::Fixed, -1, true, false}, // 82 GROUND_CHECK_RELAY
    {SizeKind::Fixed, -1, true, false}, // 83 POINT_REMOVER
    {SizeKind::Fixed, -1, true, false}, // 84 CONDITION_RELAY
    {SizeKind::Fixed, -1, true, false}, // 85 STOP_SETTER
    {SizeKind::Fixed, -1, true, false}, // 86 TIMED_MOVE
    {SizeKind::Fixed, -1, true, false}, // 87 ABILITY_ACTIVATOR
    {SizeKind::Fixed, -1, true, false}, // 88 ABILITY_CONTROLLER
    {SizeKind::Fixed, -1, true, false}, // 89 IMPULSE
    {SizeKind::Fixed, -1, true, false}, // 90 SOUND_BLOCK
    {SizeKind::Fixed, -1, true, false}, // 91 HERO_GRAVITY_SETTER
    {SizeKind::Fixed, -1, true, false}, // 92 SKY_SETTER
    {SizeKind::Fixed, -1, true, false}, // 93 TIME_WARP
    {SizeKind::Fixed, -1, false, false}, // 94 TEXT_LABEL
    {SizeKind::Fixed, -1, true, false}, // 95 RECOLOUR_SETTER
    {SizeKind::Scale, -1, false, false}, // 96 BODY_PAINT_AREA
    {SizeKind::Scale, -1, false, false}, // 97 TROUSERS_PAINT_AREA
    {SizeKind::Fixed, -1, true, false}, // 98 CAMERA_TARGET
    {SizeKind::Fixed, -1, false, false}, // 99 SPAWNER
    {SizeKind::Fixed, -1, false, false}, // 100 BOT_SPAWNER
    {SizeKind::Fixed, -1, true, false}, // 101 FORCE_IMPULSE
    {SizeKind::Sized, 0, false, false}, // 102 SLIPPERY_WALL
    {SizeKind::Sized, 0, false, false}, // 103 ICE_BLOCK
    {SizeKind::Fixed, -1, false, false}, // 104 RICOCHET_GUN
    {SizeKind::Fixed, -1, false, false}, // 105 SCATTER_GUN
    {SizeKind::Fixed, -1, false, false}, // 106 GRAVITY_SWITCH
    {SizeKind::Scale, -1, false, false}, // 107 DRIFT_TILE
    {SizeKind::Scale, -1, false, false}, // 108 SHREDDER
    {SizeKind::Fixed, -1, false, false}, // 109 RETURNING_POWER_UP
    {SizeKind::Fixed, -1, false, false}, // 110 THREE_HIT_BOSS
    {SizeKind::Fixed, -1, false, false}, // 111 TWO_HIT_BOSS
    {SizeKind::Fixed, -1, false, false}, // 112 FOUR_PIECE_BOSS
    {SizeKind::Fixed, -1, true, false}, // 113 ACTIVATION_SETTER
}};

constexpr bool Known(int code) { return code >= 0 && code < COUNT; }
constexpr bool IsCell(int code) { return Known(code) && TRAITS[code].size == SizeKind::Cell; }
constexpr bool AdoptsPushers(int code) { return Known(code) && TRAITS[code].adoptsPushers; }
constexpr bool HiddenInPreview(int code) { return Known(code) && TRAITS[code].hiddenInPreview; }

} // namespace TypeCode

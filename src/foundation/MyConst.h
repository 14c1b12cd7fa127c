#pragma once
#include "foundation/GameState.h"
#include "foundation/MyFunc.h"
#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Tuning values, folders, extensions, preference keys, record symbols, type codes, web addresses,
// colour tables and the few switches that live for the whole run. Everything is static.
class MyConst {
public:
    MyConst() = delete;

    // ---- Run-time switches (kept across scenes, reset at the next start) ----
    static inline GameState gameState = GameState::Menu;
    static inline bool isSound = true;
    static inline bool isMusic = true;
    static inline bool WANT_OFFLINE = false;
    static inline float HOOK_STOP_ROTATION = 0.35f;
    static inline bool OFFLINE_MODE = false;
    static inline int QUALITY_LEVEL = 0;
    static inline bool muteChat = false;
    static inline bool blockChat = false;
    static inline bool blockNickNames = false;
    // Folders stay empty until the code that first needs them fills them in.
    static inline std::string PATH_TO_MAPS;
    static inline std::string PATH_TO_CONFIG;
    static inline std::string PATH_TO_MY_OBJECT;
    static inline std::string PATH_TO_CURVES;

    // ---- Hero and play tuning ----
    static constexpr float RESPAWN_TIME = 1.f;
    static constexpr float RESPAWN_DIST = 2.3f;
    static constexpr float INVULNERABILITY_TIME = 2.5f;
    static constexpr float INVULNERABILITY_TIME_SOLO = 2.f;
    static constexpr float INVULNERABILITY_TIME_I_RES = 3.f;
    static constexpr float JUMP_SPEED = 14.3f;
    static constexpr float RUN_SPEED = 7.f;
    static constexpr float FLY_SPEED = 12.f;
    static constexpr float FLY_TIME = 5.f;
    static constexpr float FLY_ROTATE_SPEED = 0.1f;
    static constexpr float MIN_Y_SPEED = -20.f;
    static constexpr float CRAWLING_SPEED = -0.05f;
    static constexpr float CRAWLING_JUMP = 12.5f;
    static constexpr float CRAWLING_ISE_JUMP = 2.f;
    static constexpr float CRAWLING_JUMP_TIME = 0.335f;
    static constexpr float DASH_SPEED = 30.f;
    static constexpr float DASH_TIME = 0.13f;
    static constexpr int START_JUMPS_COUNT = 0;
    static constexpr int MAX_JUMPS_IN_AIR = 1;
    static constexpr float HOOK_LENGTH = 10.5f;
    static constexpr float HOOK_SPEED = 40.f;
    static constexpr float PULL_SPEED = 25.f;
    static constexpr float HOOK_ROTATION_SPEED = 25.f;
    static constexpr int HERO_LIVES = 1;
    static constexpr int TEAM_LIVES = 20;
    static constexpr float BLOCK_MIND_TIME = 3.f;
    static constexpr float DESTROY_TIMER = 5.f;
    static constexpr float BULL_SPEED = 10.f;
    static constexpr float BULL_RANGE = 15.f;
    // One semitone, 2^(1/12).
    static constexpr float SONG_BLOCK_PITCH_UP = 1.0594631f;

    // ---- Editor and online tuning ----
    static constexpr int ROUND_AFTER_DOT = 2;
    static constexpr float ROTATE_ANGLE_CON = 45.f;
    static constexpr std::uint8_t MAX_PLAYERS_IN_STORY_ROOM = 8;
    // Entry n: likes over all own floors needed to create another floor while owning n (10 is the limit).
    static constexpr std::array<int, 10> STARS_NEED_FOR_CREATE_FLOOR = {0,  0,  0,   30,  40,
                                                                        60, 80, 100, 120, 15};
    static const std::array<std::string, 23> PLAYER_NICKS_FOR_STORY;

    // ---- Folders and extensions ----
    static inline const std::string MAP_FORMAT = ".qxmap";
    static inline const std::string MY_OBJECT_FORMAT = ".oqxmap";
    static inline const std::string CURVE_EXTENSION = ".curve";

    // ---- Preference keys ----
    static inline const std::string PP_IS_HELP_BS = "isConHelp";
    static inline const std::string PP_NEW_PREVIEW = "myFloorNewPreview";
    static inline const std::string PP_HERO_FULL_SKIN = "hero_full_skin";

    // ---- Record symbols ----
    static inline const std::string DEVIDE_SYMBOL = ";";
    static inline const std::string rr = ";";
    static inline const std::string EMPTY_SYMBOL = "\u2709"; // ✉
    static inline const std::string VER_SYMBOL = "\u00a5";   // ¥

    // ---- Type codes and markers ----
    static constexpr int MAP_TYPE_CM = 0;
    static constexpr int MAP_TYPE_STORY = 1;
    static constexpr int MAP_TYPE_CASTOM = 2;
    static constexpr int MAP_TYPE_MY_FLOOR = 3;
    static inline const std::string CM = "cm";
    static inline const std::string HARD_LEVEL_SIGN = "Hard level";
    static inline const std::string MY_FLOOR_ID = "null";
    static inline const std::string CUSTOM_PROPERTIEC_HARD_LVL = "h";
    static inline const std::string CUSTOM_PROPERTIEC_STORY = "s";
    static inline const std::string CUSTOM_PROPERTIEC_FLOOR = "f";
    static inline const std::string CUSTOM_PROPERTIEC_CUSTOM_MAP = "c";
    static inline const std::string SERVER_ERROR_CODE = "<ERR>";
    static inline const std::string SERVER_MESSAGE_CODE = "<MSG>";
    static inline const std::string GOOGLE_PLAY_ACC_CODE = "_GPS_";
    // Content hash of the template floor "content/texts/MyFloor.txt"; changes with that file.
    static inline const std::string STANDART_FLOOR_HASH = "3d208ae47b66ea46dbe92c3232046bc0";

    // ---- Web service ----
    // The value of the environment variable, or fallback when it is unset or empty.
    static std::string Setting(const char* envName, std::string_view fallback);
    // Scheme and host of the web service ($QUORVEX_WEB_HOST); the script paths below are fixed.
    static const std::string WEB_HOST;
    // Sent for requests while nobody is signed in ($QUORVEX_FALLBACK_TOKEN).
    static const std::string FALLBACK_ACCESS_TOKEN;
    static const std::string LINK_USER_DB;
    static const std::string LINK_MAP_LIKE_ETC;
    static const std::string LINK_UPLOAD_WITH_TOKK;
    static const std::string LINK_UPLOAD_MAP;
    static const std::string LINK_ACCOUNT;
    static const std::string LINK_ASK_ME;
    static const std::string LINK_MODERATION;
    static const std::string LINK_MOD_COMMAND_TOKEN_VERIFY;
    // $QUORVEX_PRIVACY_URL, else a page on the web-service host.
    static const std::string LINK_PRIVACY_POLICY;

    // ---- Colours ----
    static constexpr qx::Color MAIN_UI_COLOR = MyFunc::setColor(101, 170, 207);
    static constexpr qx::Color UI_COLOR_DEACTIVE = MyFunc::setColor(73, 97, 103);
    static constexpr qx::Color CON_SELECT_COLOR = MyFunc::setColor(180, 224, 221);
    static constexpr qx::Color MAIN_UI_COLOR_YELLOW = MyFunc::setColor(255, 232, 40);
    static constexpr qx::Color UI_COLOR_PRESSED = MyFunc::setColor(72, 72, 72);
    static constexpr qx::Color MAIN_UI_COLOR_ALP = {0.396f, 0.667f, 0.81f, 0.8f};
    static constexpr qx::Color HIT_COLOR_CLR_1 = MyFunc::setColor(122, 255, 73);
    static constexpr qx::Color HIT_COLOR_CLR_2 = MyFunc::setColor(87, 179, 53);
    static constexpr qx::Color LIGHT_COLOR_YELLOW = MyFunc::setColor(233, 217, 40);
    static constexpr qx::Color LIGHT_COLOR_GREEN = MyFunc::setColor(37, 217, 43);
    static constexpr qx::Color LIGHT_COLOR_RED = MyFunc::setColor(215, 33, 33);

    // Key and lock colours by lock id.
    static const std::array<qx::Color, 53> SIMPLE_COLOR;
    // Music block colours by semitone modulo 12; a fresh array on every read.
    static std::array<qx::Color, 12> SONG_COLOR();
    // Link-line colours of the editor: [row][column](alpha); row 1 holds darker shades of row 0.
    static const std::array<std::array<std::function<qx::Color(float)>, 3>, 2> LINE_COLORS;
};

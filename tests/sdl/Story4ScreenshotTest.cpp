// Built only with the window backend: chapter 5 drawn offscreen at its start, with the guide robot
// explaining the dash, and at its spiked tunnel.
#ifdef QX_HAVE_SDL
#include "support/StoryPictures.h"

TEST(Story4Screenshots, TheStartTheGuideTalkingAndTheTunnel) {
    TakeStoryPictures("story4", {
        {"", 0, 40, "story4_start.png", ""},
        // Walked up to the guide robot: its first line is open.
        {"story4-win.txt", 0, 20, "story4_dialogue.png", "historian_story4_a0"},
        // From the third checkpoint, past the robot to the mouth of the spiked tunnel.
        {"story4-walk.txt", 2, 60, "story4_tunnel.png", ""},
    });
}
#endif

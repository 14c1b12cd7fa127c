// Built only with the window backend: chapter 6 drawn offscreen at its start, with the guide robot
// talking, and at the fingerprint lock as it opens.
#ifdef QX_HAVE_SDL
#include "support/StoryPictures.h"

TEST(Story5Screenshots, TheStartTheGuideTalkingAndTheLock) {
    TakeStoryPictures("story5", {
        {"", 0, 40, "story5_start.png", ""},
        // Walked up to the guide robot: its first line is open.
        {"story5-win.txt", 0, 20, "story5_dialogue.png", "historian_story5_a0"},
        // The print filled: the robot by the lock hears the gate waking as it starts to rise.
        {"story5-lock.txt", 2, 240, "story5_lock.png", "historian_story5_c3"},
    });
}
#endif

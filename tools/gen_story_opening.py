#!/usr/bin/env python3
"""Writes the scenes of the opening story chapters, content/scenes/story0.json and story1.json.

The levels are the map files content/maps/story/story0.qxmap and story1.qxmap, built by hand; this
script writes the scenes around them: the chapter controller, the chapter's interface, the story part
of each checkpoint, and the guide robot with its lines (keys of content/localization/*.d/storyN.json).

Run from anywhere: python3 tools/gen_story_opening.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402


HAPPY, TALK, SURPRISED, SAD, WINK = range(5)


def story0():
    # A calm meadow: the robot greets the hero at the start and waits again at the middle flag.
    return ss.scene([
        # The robot update opens the story and brings the hero in; a continue skips to its end.
        ss.controller(1, "story/story0", create_hero=False,
                      events={"onLoading": [ss.call("Intro", "EnterAnimScr", "LoadUpdateRobot")]}),
        *ss.interface("story0_title", "story0_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        ss.guide("Guide", (4, 0.8), ["story0_a%d" % i for i in range(5)],
                 [SURPRISED, HAPPY, TALK, WINK, HAPPY], min_max=(-1, 2)),
        ss.guide("GuideFlag", (29, 0.8), ["story0_b%d" % i for i in range(4)],
                 [TALK, SAD, SURPRISED, HAPPY], min_max=(-1, 1)),
        {"name": "Intro", "template": "story/intro", "position": [0, 0.5, 0]},
    ])


def story1():
    # The stream: acid pits, a hurdle, stairs and one long jump; the robot warns of the water.
    return ss.scene([
        ss.controller(2, "story/story1"),
        *ss.interface("story1_title", "story1_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        ss.checkpoint(3),
        ss.guide("Guide", (4, 0.8), ["story1_a%d" % i for i in range(4)],
                 [HAPPY, SURPRISED, TALK, WINK], min_max=(-1, 3)),
        ss.guide("GuideStairs", (49, 0.8), ["story1_b%d" % i for i in range(3)],
                 [TALK, SURPRISED, HAPPY], min_max=(-1, 2)),
    ])


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in (("story0", story0), ("story1", story1))
             if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story_opening.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

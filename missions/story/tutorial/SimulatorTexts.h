// The texts the lessons taught aboard the Corsan simulator hold word for word at the same indexes:
// 1 to 5 (the spec's second name string, a string not shown, and the captions of steps 0 to 2,
// whose first is also the pupil ship's name) and the instructor's remarks 6 to 9, which these
// lessons do not show. A table writes SIMULATOR_TEXTS_1_TO_5 after its mission name and, unless
// it gives remarks of its own, SIMULATOR_REMARKS_6_TO_9 after them.
#pragma once

#define SIMULATOR_TEXTS_1_TO_5 \
    "Test1", \
    ">Test2<Test3", \
    "Aboard the Grim Tally", \
    "Corsan Simulator", \
    "Location Unavailable"

#define SIMULATOR_REMARKS_6_TO_9 \
    "Captain Castell: What's the matter, Captain?  Bad hair day?", \
    "Captain Castell:\tHow are we going to make a Pirate of you when you don't even listen?", \
    "Captain Castell: I'm waiting.", \
    "Captain Castell: You may have all day but, I don't!"

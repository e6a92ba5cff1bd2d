// The texts the lessons taught aboard one ship hold word for word at the same indexes, written
// once: those of the lessons aboard the Corsan simulator, and those of the weapons courses at
// Starbase 3.
#pragma once

// Aboard the Corsan simulator, 1 to 5: the spec's second name string, a string not shown, and the
// captions of steps 0 to 2, whose first is also the pupil ship's name. A table writes them after
// its mission name.
#define SIMULATOR_TEXTS_1_TO_5 \
    "Test1", \
    ">Test2<Test3", \
    "Aboard the Grim Tally", \
    "Corsan Simulator", \
    "Location Unavailable"

// 6 to 9: the instructor's remarks, which these lessons do not show; a table that gives remarks
// of its own writes those instead.
#define SIMULATOR_REMARKS_6_TO_9 \
    "Captain Castell: What's the matter, Captain?  Bad hair day?", \
    "Captain Castell:\tHow are we going to make a Pirate of you when you don't even listen?", \
    "Captain Castell: I'm waiting.", \
    "Captain Castell: You may have all day but, I don't!"

// At Starbase 3, 3 to 15: the names of the pupil's ship and the props, the captions and the
// instructor's remarks (not shown). A table writes them after its course summary (2).
#define STARBASE3_TEXTS_3_TO_15 \
    "Calloway KSV-509", \
    "Starbase 3", \
    "Paragon KSV-2000", \
    "Pellworth KSV-1501", \
    "Varnholt KSV-1018", \
    "Aboard the Calloway KSV-509", \
    "Starbase 3", \
    "Fleet Training Grounds", \
    "Captain Teshal: I have other classes today Lieutenant Commander.", \
    "Captain Teshal: Perhaps today isn't good for you.", \
    "Captain Teshal: That was a direct order Lieutenant Commander.", \
    "Captain Teshal: Do you want to fail this course?", \
    "Captain Teshal: Relax.  Try to focus on the problem at hand."

#pragma once
// The one ladder, carried between the places it serves (the jungle's submarine, the ravine's houses
// and the freighter's lower deck): each room keeps its own "Ladder" record and shows the ladder
// standing as a picture of its own. Only those rooms include this.
namespace vel {
class Image;
}

namespace vellorin {

class Room;

class CarriedLadder {
public:
    // Taking it down: the thump, the picture hidden, `takenWord` under "Ladder", the ladder in the bag.
    static void take(Room& room, vel::Image& standing, const char* takenWord = "PickedUp");
    // Setting it up: the thump, the ladder out of the bag, the picture shown, "Attached" under "Ladder".
    static void setUp(Room& room, vel::Image& standing);
};

}  // namespace vellorin

#pragma once
// What the far coast's and the cliff caves' rooms read of one another's records: the monster's lair
// as its own room left it, which the monster cave shows at the lair's mouth.
#include <array>
#include <string>

#include "Save.hpp"

namespace vellorin {

// The seal door's four discs, outermost first. Each carries the five pictures of the sea caves' wall
// painting around its rim; turned to its place of the door's answer, each shows at its top, from the
// innermost disc outwards, the pictures that follow the seal's own (the first) from bottom to top.
// The rim of disc `disc` (0 outermost to 3 innermost), clockwise from the top as it rests at 0.
std::array<std::string, 5> sealDiscRim(int disc);
// The picture at the top of disc `disc` standing at `position` (fifths of a turn clockwise).
std::string sealDiscTop(int disc, int position);
// The seal's own picture, the lowest of the column.
std::string sealPicture();

struct LairView {
    bool potatoes = false;    // the potatoes lie at the lair's mouth
    bool dragonBall = false;  // the monster has handed out its stone ball, not yet taken
    bool fed = false;         // the monster has eaten all three foods: its eyes are gone

    static LairView read(const Save& save);
};

}  // namespace vellorin

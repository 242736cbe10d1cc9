#include "screens/ingamescreens/farcoast/FarCoastShared.hpp"

#include "screens/ingamescreens/Clues.hpp"

namespace vellorin {

std::array<std::string, 5> sealDiscRim(int disc) {
    const auto& pictures = sealDoorPictures();
    // Disc d shows picture 4 - d at its top in its place: stars outermost, water innermost.
    const std::string& own = pictures[static_cast<std::size_t>(4 - disc)];
    // A disc turned p fifths clockwise brings to its top what lay p fifths before the top.
    const int top = (5 - sealDoorPositions()[static_cast<std::size_t>(disc)]) % 5;
    std::array<std::string, 5> rim;
    rim[static_cast<std::size_t>(top)] = own;
    std::size_t next = 0;
    for (int k = 1; k < 5; ++k) {
        const std::size_t at = static_cast<std::size_t>((top + k) % 5);
        if (pictures[next] == own) ++next;
        rim[at] = pictures[next++];
    }
    return rim;
}

std::string sealDiscTop(int disc, int position) {
    return sealDiscRim(disc)[static_cast<std::size_t>(((5 - position) % 5 + 5) % 5)];
}

std::string sealPicture() { return sealDoorPictures()[0]; }

LairView LairView::read(const Save& save) {
    LairView v;
    v.potatoes = save.recordIs("CliffMonsterMonster", "Potatoes", "Attached");
    v.dragonBall = save.recordIs("CliffMonsterMonster", "DragonBall", "Attached");
    v.fed = save.recordIs("CliffMonsterMonster", "Solved", "Yes");
    return v;
}

}  // namespace vellorin

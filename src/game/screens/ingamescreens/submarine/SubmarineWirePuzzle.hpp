#pragma once
// The wiring behind the console's panel. Four wire ends hang from the top edge and slide sideways
// when dragged; a wire released on one of the four contacts clicks into place, and sparks crackle
// while a held wire touches one. Below lie four breaks in the painted wiring, which the soldering iron
// joins. The right colours on the right contacts and all four breaks joined power the console, and
// the room returns there.
#include <array>
#include <optional>

#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class SubmarineWirePuzzle : public Room {
public:
    static const MediaPlan plan;
    SubmarineWirePuzzle(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

    // What the painting carries as marks: each break's name, then, from left to right, each contact
    // (at the place a wire clicks in there) followed by the lower wire beneath it, in the colour that
    // belongs on it. Read from the contacts' table as it stands.
    static std::vector<PlanMark> paintedMarks();
    static std::vector<PlanMark> contactMarks();

private:
    void onLoadAssets() override;
    void TouchHandler(vel::Event& e) override;
    std::string parentRoom() const override { return "SubmarineConsole"; }

    void onBegan(const vel::Touch& t);
    void SolderHandler(int colour);
    void WireHandler(double touchX);
    void WireUpHandler();
    void Solve();
    void SmokeIn(int colour);
    void saveWire(int colour);
    void stopSparks();

    // By colour, in the order of wireEnds(): red, yellow, green, blue.
    struct Wire {
        std::shared_ptr<vel::Container> sprite;
        std::shared_ptr<vel::Polygon> hit;
        double x = 0;  // as the record holds it (the container's x is its nearest float)
    };
    std::array<Wire, 4> wires;
    std::array<std::shared_ptr<vel::Image>, 4> solder, smoke;
    std::array<std::shared_ptr<vel::Polygon>, 4> hit_solder;
    std::array<bool, 4> SolderAttached{};
    std::shared_ptr<vel::Polygon> hit_bg;
    std::shared_ptr<vel::MovieClip> spark_mc;
    std::optional<int> WireFlag, SolderFlag;
    std::optional<int> touchId_;  // the first touch on the room, which alone counts
    bool Solved = false;
};

}  // namespace vellorin

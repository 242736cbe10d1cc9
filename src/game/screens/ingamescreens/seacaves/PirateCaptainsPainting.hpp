#pragma once
// Close-up of the wall of paintings in the captain's cabin: a triptych whose centre panel hides behind
// two doors, two small pictures on the left and a winter scene on the right. Behind the right door the
// turtle picture comes down at a tap, and a tap on it there opens its page: an old etching of a turtle
// skeleton washed in the turtle's colour of the junk's coin dial.
#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/Letter.hpp"

namespace vellorin {

class PirateCaptainsPainting : public Room {
public:
    static const MediaPlan plan;
    PirateCaptainsPainting(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) { letterPart().setPage("page"); }

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override { return "PirateCaptains"; }

    void DoorHandler(bool right);
    void TurtleHandler();
    void showTurtle();
    void hideTurtle();
    void CreateDoorHit(bool right);

    std::shared_ptr<vel::Image> left, right, turtle_up, turtle_down;
    std::shared_ptr<vel::Polygon> hit_left, hit_right, hit_winterPicture, hit_smallPictureLower, hit_smallPictureUpper,
        hit_turtle_up, hit_turtle_down, hit_center_right, hit_center_left;
    bool leftOpen = false, rightOpen = false, turtleDown = false;
    int phrase = 0;
};

}  // namespace vellorin

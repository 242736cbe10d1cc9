#pragma once
// The frame of the temple's two side tunnels, whose niches seat the dragon balls alike.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "screens/ingamescreens/Room.hpp"
#include "screens/ingamescreens/mountain/MountainShared.hpp"

namespace vellorin {

// One side tunnel of the temple: niches that each take one dragon ball for good and then glow red.
// The left tunnel has three, the right two; both answer the five balls from one table of lines.
class TempleSideTunnel : public Room {
public:
    // What a niche answers to each of the five balls (in the order one, two, three, five, seven).
    enum class Answer { Seat, NotFit, CannotPush, WrongNiche, AdviceOne, AdviceTwo, AdviceDots };
    enum class Look { Hemisphere, DarkRings, BallNiche, FiveDots };
    enum class Seated { ShineRed, Hums, Energy };
    struct Niche {
        const char* key;   // its record key, "BallThree" and the like
        const char* item;  // the ball it takes
        const char* hit;   // its hotspot
        const char* black;
        const char* red;
        std::array<Answer, 5> answers;
        Look look;
        Seated seated;
    };

    // The words of the niche marked with the circles of ball `number` ("recess: three circles").
    static std::string nicheWords(const std::string& number);
    // A seated ball's two pictures, dark and glowing, at one place (keys `number`_black and _red): each
    // keeps its words to its own band, the glow's at the top and the dark ball's at the foot, so that
    // both read while the glow comes in over the dark ball and where both stay.
    static std::array<PlanPicture, 2> ballPictures(const std::string& number, vel::Point at, vel::Point size,
                                                   const std::string& sheet);

protected:
    // `darkStays`: a seated ball shows its dark picture under the red one on entry (the right tunnel).
    TempleSideTunnel(vel::AssetManager& assets, Game& game, const MediaPlan& plan, std::span<const Niche> niches,
                     bool darkStays);

    std::string parentRoom() const override { return "TempleTunnel"; }
    // Lays the niches' pictures (dark under red, in table order) as the record left them and their
    // hotspots, in table order.
    void buildNiches();
    // The niche a tap falls in answers it; false when it falls in none.
    bool nicheTap(vel::Point p);
    bool attached(std::size_t niche) const { return attached_[niche]; }

private:
    void NicheHandler(std::size_t niche);
    void seat(std::size_t niche);

    std::span<const Niche> niches_;
    bool darkStays_;
    std::array<bool, 3> attached_{};
    std::array<std::shared_ptr<vel::Image>, 3> black_, red_;
    std::array<std::shared_ptr<vel::Polygon>, 3> hits_;
};

}  // namespace vellorin

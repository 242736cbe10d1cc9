#pragma once
// The junk's raised rear deck: the broken rear mast with the tiger coin hanging from it, the rudder
// lying on its side, a lever on the planks, bollards, and a rolled scroll on the rudder mount.
// Unrolled, the scroll shows a painting; a tap on it opens the picture over the room: a white tiger
// with her cubs, which pairs the tiger coin with white on the coin dial. The back button closes the
// picture before it leads back down to the deck.
#include "screens/ingamescreens/Room.hpp"

namespace vellorin {

class JunkTopDeck : public Room {
public:
    static const MediaPlan plan;
    JunkTopDeck(vel::AssetManager& assets, Game& game) : Room(assets, game, plan) {}

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    void onBack() override;
    std::string parentRoom() const override;

    void CoinHandler();
    void LeverHandler(vel::Point p);
    void ScrollHandler(bool open, bool restoring = false);
    void OpenLetter(bool fade);
    void RemoveLetter();
    void CreateOpenLetterHits();
    void lookLines(vel::Point p);

    std::shared_ptr<vel::Image> tiger_coin, scroll_open, lever;
    std::shared_ptr<vel::Polygon> hit_tiger_coin, hit_lever, hit_scroll, hit_scroll_upper, hit_painting, hit_forest,
        hit_steering, hit_bollards, hit_mast, hit_floor, hit_letter_tigerHead, hit_letter_tigerBody, hit_letter_cubs,
        hit_letter;
    bool ScrollIsOpen = false, LetterIsOpen = false;
};

}  // namespace vellorin

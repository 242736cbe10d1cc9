#pragma once
// The laboratory computer's desktop: four icons, each opening one window over it. The satellite
// program shows what the roof's dish receives and writes its file to the floppy in the desk's drive;
// the floppy's window lists the disk and ejects it back to the desk; a page on Pascal's triangle; the
// scientist's notes on the green crystal. The open window is stored and comes back on entry.
#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class LabComputer : public TracedRoom {
public:
    static const MediaPlan plan;
    LabComputer(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}
    // The scientist's notes on the green crystal: the print check's steps, in the terminal's order.
    static std::string crystalPage();

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "LabDesk"; }

    void OpenWindow(const std::string& which, bool store);
    void CloseWindow();
    void ISSHandler(vel::Point p);
    void ISSDiscHandler();
    void EjectDisc();

    std::shared_ptr<vel::Container> issSprite, discSprite;
    std::shared_ptr<vel::Image> disk_icon, iss_signal, iss_primes, iss_disk, iss_result, sound_icon, page_pascal,
        page_crystal;
    std::shared_ptr<vel::Polygon> hit_icon_iss, hit_icon_pascal, hit_icon_green, hit_icon_disc, hit_menu, hit_notes,
        hit_disc_eject, hit_disc_files, hit_iss_signal, hit_iss_terminal, hit_iss_disc;
    bool SatAttached = false;
    bool DiscAttached = false;
    bool WrittenToDisc = false;
    bool WindowOpen = false;
    std::string WindowThatsOpen;
};

}  // namespace vellorin

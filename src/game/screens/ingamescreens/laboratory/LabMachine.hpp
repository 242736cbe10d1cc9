#pragma once
// The terminal of the bench's machine. Its print button runs the print check: five checks, 1.5 s
// apart, each shown as a result line and a picture on the screen, the first failure ending the run.
// When all five pass it saves its solve, shows the printing line over an endless animation and 3 s
// later returns to the bench by itself, which then prints the crystal. The disk button ejects the
// floppy from the machine's drive.
#include <array>

#include "screens/ingamescreens/TracedRoom.hpp"

namespace vellorin {

class LabMachine : public TracedRoom {
public:
    static const MediaPlan plan;
    LabMachine(vel::AssetManager& assets, Game& game) : TracedRoom(assets, game, plan) {}
    // The terminal's words for check `n` (0 to 4), passed or failed: its result line, and its screen.
    static std::string checkLineWords(int n, bool pass);
    static std::string checkScreenWords(int n, bool pass);

private:
    void onLoadAssets() override;
    void onTap(vel::Point p) override;
    std::string parentRoom() const override { return "LabEquipment"; }

    void DiskHandler();
    void PrintHandler();
    void Check(int n);
    bool passes(int n) const;
    void PrintComplete();
    void showAnimation();

    std::shared_ptr<vel::Image> printButton, diskButton, term_intialize, term_print, screen;
    std::array<std::shared_ptr<vel::Image>, 5> term_lines;
    std::shared_ptr<vel::MovieClip> screen_mc;
    std::shared_ptr<vel::Polygon> hit_disk, hit_print, hit_image;
    bool MircoscopeData = false;
    bool DiscAttached = false;
    bool DiscHadAlgorithm = false;
    bool HoseAttached = false;
    bool PrinterStone = false;
    bool PrinterGoo = false;
    bool Solved = false;
    int TermState = 0;
};

}  // namespace vellorin

#pragma once
// The preload holders: each loads the big sprite sheets of one room into the shared asset manager
// while the start-up load bar runs, so that the room later takes its regions without loading them.
// Nothing ever releases these sheets. A holder is a container that never goes on the display tree;
// the root object keeps the eight of them for the whole run.
//
// A holder's table is its MediaPlan: its files come in pairs, a sheet's picture and then its atlas,
// and each pair is one load (one bar step). Its pictures and clips are the regions that the rooms
// take, with the sizes the art gives them.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "screens/MediaPlan.hpp"

namespace vellorin {

class PreloadHolder : public vel::Container {
public:
    std::function<void()> _increment;  // once after each sheet has loaded
    std::function<void()> _callback;   // once, after the last sheet's step
    // The shared asset manager; rooms take the preloaded regions through it.
    vel::AssetManager& assets;

    const MediaPlan& plan() const { return plan_; }

protected:
    // Stores the three, queues the first sheet and starts loading it at once.
    PreloadHolder(vel::AssetManager& assets, std::function<void()> increment, std::function<void()> callback,
                  const MediaPlan& plan);

private:
    std::size_t sheets() const { return plan_.files.size() / 2; }
    // Queues the next sheet (picture and atlas) and loads it.
    void OnLoad();
    void onSheetLoaded();

    const MediaPlan& plan_;
    std::size_t next_ = 0;
};

// The helm's plate of the throttle lever's four stops (0 to 3), in the lever's sheet: where it lies, the
// middle of a stop's row in it, and the picture the helm lays over a stop's row where the lever rests
// there, where the wheel has been turned right there, or both.
inline constexpr vel::Point kHelmStops{476, 318}, kHelmStopsSize{60, 100};
inline float helmStopRow(int stop) { return 27.0f + 21.0f * static_cast<float>(stop); }
inline std::string helmStopCover(int stop, bool here, bool right) {
    return "helm_stop_" + std::to_string(stop) + (here ? "_here" : "") + (right ? "_right" : "");
}

// The novel in the far coast's dinghy, page 0 to 3: it names its submarine with the word that opens
// the submarine's hatch.
std::string novelPage(int page);

// The outline of section `s` (0, the centre, to 5) of the blue chamber's shell spiral, in stage
// points: each a quarter turn running anticlockwise (right, above, left, below, right, across the
// top). Its tap answers there, and its pictures are drawn so.
std::vector<vel::Point> spiralSectionOutline(int s);
// The words of section `s`'s picture of index `c` (0 the start, 1 to 6 the molecules' colours under
// the microscope, in their order): "section 2, red".
std::string spiralSectionWords(int s, int c);

// The twelve hours of the dial the trireme device's pointers are read on, round `pin` at `radius`
// (in the coordinates `pin` is in), twelve at the top: "1" to "12", in order.
std::vector<PlanMark> pointerHourMarks(vel::Point pin, float radius);

#define VELLORIN_PRELOAD_HOLDER(Class)                                                                  \
    class Class : public PreloadHolder {                                                                \
    public:                                                                                             \
        static const MediaPlan kPlan;                                                                   \
        Class(vel::AssetManager& assets, std::function<void()> increment, std::function<void()> callback) \
            : PreloadHolder(assets, std::move(increment), std::move(callback), kPlan) {}                \
    }

// In the order the preloader creates them.
VELLORIN_PRELOAD_HOLDER(QueensBookEmbedded);
VELLORIN_PRELOAD_HOLDER(FreightWheelEmbedded);  // two sheets: the steering wheel, then the throttle lever
VELLORIN_PRELOAD_HOLDER(PirateTopDeckEmbedded);
VELLORIN_PRELOAD_HOLDER(FarCoastDingyEmbedded);
VELLORIN_PRELOAD_HOLDER(TriremeDeviceEmbedded);
VELLORIN_PRELOAD_HOLDER(SubmarineCaptainsEmbedded);
VELLORIN_PRELOAD_HOLDER(TemplePascalEmbedded);
VELLORIN_PRELOAD_HOLDER(ChamberBlueNautilusEmbedded);

#undef VELLORIN_PRELOAD_HOLDER

}  // namespace vellorin

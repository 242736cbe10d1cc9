/*
 * One macro table drives the player: each row becomes a file to load in SoundFX.cpp, an entry in
 * the sound catalogue and, unless it is marked S, a play method here. The owner constructs the
 * player, calls LoadGlobalGamePlaySoundFX and can then use the play methods. These go through the
 * private play(), which hands the id, the current globalVol and a play count to soundManager.
 * Stops, fades and re-levelling are done on the public soundManager with the same id string.
 */
#pragma once
// The effects player: loads all effects once, in the background, and plays each through a method of
// its own, PlaySFX_ and the effect's name, at the effects level `globalVol`.
#include <string_view>

#include "engine/assets/AssetManager.hpp"
#include "screens/sounds/SoundManager.hpp"

// Every effect: X(id, folder under "./media/audio/SoundFX/", file name without ".mp3"). The id is
// also the method's name after PlaySFX_. Effects listed with S have a method written out below.
#define VELLORIN_SOUND_FX(X, S)                                          \
    X(Phone, "", "antique-wall-phone")                                   \
    X(PageTurn, "", "PageTurn_One_v001a002")                             \
    X(PageUnroll, "", "page_unroll_02")                                  \
    X(AirRelease, "Air/", "AirRelease_v001a001")                         \
    X(BlowTorch, "BlowTorch/", "blowtorch_01")                           \
    X(BoxClose, "Box/", "Box_Close_v001a001")                            \
    X(BoxOpen, "Box/", "Box_Open_v001a001")                              \
    X(MetalBoxClose, "Box/", "Metal_Box_Close_v001a001")                 \
    X(MetalBoxOpen, "Box/", "Metal_Box_Open_v001a001")                   \
    X(Bung, "Bung/", "Bung_v001a001")                                    \
    X(ClickTiny, "Click/", "ClickTiny_v001a006")                         \
    X(Click, "Click/", "Click_v001a001")                                 \
    X(ClickSciFi, "Click/", "ClickSciFi")                                \
    X(ClickSciFiTwo, "Click/", "ClickSciFiTwo")                          \
    X(ClickSciFiThree, "Click/", "ClickSciFiThree")                      \
    X(ClinkOne, "Clink/", "clink_01")                                    \
    X(ClockChime, "ClockChime/", "ClockChimeLow_v001a001")               \
    X(ComputerBeeps, "Computer/", "ComputerBeeps_V001a002")              \
    X(BootUp, "Computer/", "BootUpOne_v002a002")                         \
    X(Error, "Computer/", "Error_v001a001")                              \
    X(ComputerBeepsTwo, "Computer/", "ComputerBeeps_V003a002")           \
    X(ErrorTwo, "Computer/", "ErrorTwo")                                 \
    X(CosmicRays, "Cosmic/", "cosmic_rays_02")                           \
    X(CosmicWaffle, "Cosmic/", "cosmicWaffle")                           \
    X(CosmicDoor, "Cosmic/", "cosmic_door")                              \
    S(CosmicWindUp, "Cosmic/", "CosmicWindUp")                           \
    X(CosmicProcess, "Cosmic/", "CosmicProcess")                         \
    S(Transporter, "Cosmic/", "Transporter_02")                          \
    X(CreakyDoor, "CreakyDoor/", "CreakyDoorOne_v001a001")               \
    X(CreakyDoorTwo, "CreakyDoor/", "CreakyDoorTwo_v001a001")            \
    X(CreakyClose, "CreakyDoor/", "creakyClose_01")                      \
    X(CreakyOpen, "CreakyDoor/", "creakyOpen_03")                        \
    X(CrystalPing, "Crystal/", "CrystalPing")                            \
    X(CrystalPingTwo, "Crystal/", "CrystalPingTwo")                      \
    X(CrystalWave, "Crystal/", "CrystalWave")                            \
    X(CrystalWaveTwo, "Crystal/", "CrystalWaveTwo")                      \
    X(LockedDoor, "Door/", "LockedDoor_One_v001a002")                    \
    X(LockedDoorTwo, "Door/", "LockedDoor_Two_v001a001")                 \
    X(ChestOpen, "Door/", "ChestOpen_v001a001")                          \
    X(CreakyDoorThree, "Door/", "CreakyCabinet_v001a002")                \
    X(DoorMetalRustyOpen, "Door/", "door_metal_rusty_open")              \
    X(DoorMetalRustyClose, "Door/", "door_metal_rusty_close")            \
    X(DoorMetalRustyOpenTwo, "Door/", "door_metal_rusty_open_two")       \
    X(DoorMetalRustyCloseTwo, "Door/", "door_metal_rusty_close_two")     \
    X(StoneDrag, "Drag/", "StoneDrag_v001a001")                          \
    X(HeavyStoneDrag, "Drag/", "StoneDragHeavy_v001a001")                \
    X(DrawerClose, "Drawer/", "Drawer_One_Close_v001a002")               \
    X(DrawerOpen, "Drawer/", "Drawer_One_Open_v001a002")                 \
    X(DrawSlideClosed, "Drawer/", "Drawer_One_Slide_Close_v001")         \
    X(DrawSlideOpen, "Drawer/", "Drawer_One_Slide_Open_v001")            \
    X(FallingTree, "FallingTree/", "falling_tree")                       \
    X(Match, "Fire/", "Match_v001a001")                                  \
    X(FireBall, "Fire/", "FireBall_v001a001")                            \
    X(FridgeClose, "Fridge/", "FridgeClose_v001a001")                    \
    X(FridgeOpen, "Fridge/", "FridgeOpen_v001a002")                      \
    X(GearsOne, "Gears/", "Gears_v001a002")                              \
    S(GearsTwo, "Gears/", "Gears_v002a001")                              \
    X(GearsThree, "Gears/", "Coin_v001a001")                             \
    X(Gong, "Gong/", "gong_v001a001")                                    \
    X(GrainOne, "Grain/", "grainflow_02")                                \
    X(GrowlDeep, "Growl/", "GrowlDeep")                                  \
    X(GrowlOne, "Growl/", "GrowlOne")                                    \
    X(GrowlTwo, "Growl/", "GrowlTwo")                                    \
    X(Chewing, "Growl/", "Chewing")                                      \
    X(RemoveNail, "Hammer/", "RemoveNail")                               \
    X(RemoveNail3x, "Hammer/", "RemoveNail3x")                           \
    S(HeartBeat, "HeartBeat/", "HeartBeat")                              \
    X(InvenOpen, "Inven/", "InvenOpen_v001a001")                         \
    X(ItemPickUp, "Item/", "ItemPickUp_01")                              \
    X(ItemPlace, "Item/", "ItemPlace_v002a001")                          \
    X(Knot, "Knot/", "knot_01")                                          \
    X(LadderOpen, "Ladder/", "LadderOpen_v001a001")                      \
    X(Ladder, "Ladder/", "Ladder_v001a001")                              \
    X(Lightning_01, "Lightning/", "Lightning_01")                        \
    X(Thunder_01, "Lightning/", "Thunder_01")                            \
    S(LockPick, "Lock/", "LockPick_v001a001")                            \
    X(Unlock, "Lock/", "Unlock_v001a001")                                \
    X(PowerUp, "Machine/", "PowerUpOne_v001a001")                        \
    X(Machine, "Machine/", "Machine_v001a002")                           \
    X(MailBox, "MailBox/", "MailboxDoor_One_v001a001")                   \
    X(MetalDropHeavy, "Metal/", "MetalDropHeavy")                        \
    X(MetalDropLight, "Metal/", "MetalDropLight")                        \
    X(BarrelKickDeep, "Metal/", "barrelKick_01")                         \
    X(BarrelKickLight, "Metal/", "barrelKick_02")                        \
    X(Ohm, "Ohm/", "Ohm_v001a002")                                       \
    X(EnergyPulse, "Ohm/", "energyPulseOne_v001a002")                    \
    X(BigLights, "Ohm/", "BigLight")                                     \
    X(OhmTwo, "Ohm/", "ohmTwo_02")                                       \
    X(Powm, "Powm/", "powm_v011a002")                                    \
    X(PowmTwo, "Powm/", "powmTwo_v001a001")                              \
    X(PowmThree, "Powm/", "powmThree_v001a001")                          \
    X(RattleOne, "Rattle/", "metal_rattle_01")                           \
    X(RopeClimb, "RopeClimb/", "RopeClimb_02")                           \
    X(Saw, "Saw/", "saw_01")                                             \
    X(ShovelOne, "Shovel/", "shovel_01")                                 \
    X(ShovelTwo, "Shovel/", "shovel_02")                                 \
    X(Sizzle, "Sizzle/", "sizzle_02")                                    \
    X(SizzleTwo, "Sizzle/", "sizzle_04")                                 \
    S(Spark, "Spark/", "Spark")                                          \
    X(Steps, "Steps/", "Step_One_v001a002")                              \
    X(MetalSteps, "Steps/", "MetalSteps_v001a002")                       \
    X(SuccessLow, "Success/", "SuccessLow_v001a001")                     \
    X(ThakOne, "thak/", "thak_01")                                       \
    X(ThakTwo, "thak/", "thak_02")                                       \
    X(ThakThree, "thak/", "thak_03")                                     \
    X(Thump, "Thumps/", "ThumpOne_v001a001")                             \
    X(TVBlip, "TV/", "TVBlip")                                           \
    X(TVBlop, "TV/", "TVBlop")                                           \
    X(WaterFlow, "Water/", "WaterFlow_v001a002")                         \
    X(Splash, "Water/", "Splash_v001a001")                               \
    X(SplashOut, "Water/", "SplashOut_v001a001")                         \
    X(WaterDroplet, "Water/", "waterdrop_001a001")                       \
    X(Bubbles, "Water/", "Bubbles_v001a002")                             \
    X(WaterBoil, "Water/", "WaterBoil_v001a002")                         \
    X(WaterPour, "Water/", "WaterPour_v001a002")                         \
    X(SplashTwo, "Water/", "SplashTwo_v001a001")                         \
    X(Gurgles, "Water/", "gurgles_01")                                   \
    X(WheelOne, "Wheel/", "wheel_01")                                    \
    S(WindUp, "WindUp/", "windUp_One_v001a001")

namespace vel {
class Engine;
}

namespace vellorin {

class SoundFX {
public:
    // Wires the manager to the engine's audio device and system scheduler but loads nothing. The
    // manager keeps a reference to the device, so the engine has to outlive this object.
    explicit SoundFX(vel::Engine& engine);
    // The load callback captures `this`, so the object has to stay at one address. Deleting the
    // copies also leaves the class without implicit moves.
    SoundFX(const SoundFX&) = delete;
    SoundFX& operator=(const SoundFX&) = delete;

    // Queues every effect file and registers all ids together once the last one is in. Until then
    // every PlaySFX_ call prints the unknown-id line and plays nothing.
    void LoadGlobalGamePlaySoundFX();

    // Public because callers stop and fade effects here by table id, for example
    // stopSound("WindUp"). It is declared before assets_ and so destroyed after it, which keeps it
    // alive for as long as the load callback can register sounds into it.
    SoundManager soundManager;
    // Read once at the start of each play, so a change affects later effects only. Running ones
    // are re-levelled with soundManager.setGlobalVolume, which in turn leaves this value as it is;
    // a new level for both needs both steps. Values outside 0..1 are clamped by the manager.
    double globalVol = 0.5;  // the effects level each PlaySFX_ call reads

// For an X row: Phone becomes PlaySFX_Phone(), which calls play("Phone", 1). The string made from
// the id is the key the loader registers the sound under, so renaming a row changes the method and
// the key together, and callers that stop the effect by string must follow.
#define VELLORIN_FX_PLAY_ONCE(id, folder, file) \
    void PlaySFX_##id() { play(#id, 1); }
// Expands to nothing, so an S row gets no generated method. Otherwise a generated PlaySFX_WindUp()
// would stand beside PlaySFX_WindUp(int = 999) and a call without arguments would be ambiguous.
#define VELLORIN_FX_WRITTEN_OUT(id, folder, file)
    // A new X row needs no further code. A new S row is loaded and listed in the catalogue as
    // well, but has no play method until one is written below.
    VELLORIN_SOUND_FX(VELLORIN_FX_PLAY_ONCE, VELLORIN_FX_WRITTEN_OUT)
#undef VELLORIN_FX_PLAY_ONCE
#undef VELLORIN_FX_WRITTEN_OUT

    // Loops until stopped unless given a count; rooms stop them by id.
    void PlaySFX_WindUp(int repeatCount = 999) { play("WindUp", repeatCount); }
    // A given count ends the play by itself: 3 gives three passes. 0 does not silence it but plays
    // it once.
    void PlaySFX_CosmicWindUp(int repeatCount = 999) { play("CosmicWindUp", repeatCount); }
    // Called again while its endless loop runs, this starts a new loop and then the manager stops
    // the old one, so loops do not pile up.
    void PlaySFX_Spark(int repeatCount = 999) { play("Spark", repeatCount); }
    // After PlaySFX_HeartBeat(2), a call without a count leaves the two passes to run out
    // untracked beside the new loop, and stopSound("HeartBeat") reaches the loop only.
    void PlaySFX_HeartBeat(int repeatCount = 999) { play("HeartBeat", repeatCount); }
    // Unlike the loops above, the default of 0 plays this once.
    void PlaySFX_GearsTwo(int repeat = 0) { play("GearsTwo", repeat); }
    // Takes no count and always loops, so each caller must see to it that stopSound("LockPick")
    // follows.
    void PlaySFX_LockPick() { play("LockPick", 999); }
    // The id differs from the method's name: stopping or fading this effect takes "Transporter".
    void PlaySFX_SciFiTransPorter() { play("Transporter", 1); }

private:
    // The common end of all the play methods. Panning and start position stay at the manager's
    // defaults of 0, and no completion callback is passed, so a caller is not told when an effect
    // ends.
    void play(std::string_view id, int count) { soundManager.playSound(id, globalVol, count); }
    // Called by the load callback once progress reaches 1.0. It looks each sound up by file name
    // alone, without the folder, so two rows sharing a file name in different folders would both
    // ask for the same sound.
    void onLoadGlobalGamePlaySoundFX();

    // Declared last and so destroyed first, before the manager its callback fills.
    vel::AssetManager assets_;
};

}  // namespace vellorin

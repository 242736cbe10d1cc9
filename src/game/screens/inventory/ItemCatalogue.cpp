/*
 * Holds the fixed item and combination tables and the lookups over them; nothing here changes at
 * run time. Names are the keys: findItem gets its row through catalogueIndex, and findCombination
 * matches a pair of names against its own table. Row order in the item table matters as well,
 * because InventoryDetail derives the sprite sheet from the index, 15 pictures to a sheet.
 * item_WoodCircle at 14 gives 14 / 15 + 1 = 1 and item_Logs at 15 gives sheet 2, so a row inserted
 * ahead of them would send item_WoodCircle to sheet 2.
 */
#include "screens/inventory/ItemCatalogue.hpp"

#include <array>

namespace vellorin {

namespace {

// The four places a close-up picture is drawn.
constexpr vel::Rect kTop{160, 0, 390, 382};
// Used by item_Gourd alone: the kStandard rectangle raised by 10, from y 35 to 25. item_GourdWater
// uses kStandard, so the filled gourd is drawn 10 lower than the empty one.
constexpr vel::Rect kGourd{180, 25, 390, 382};
// For the wider pictures, 512 across instead of 390. The right edge falls at 125 + 512 = 637,
// which leaves 15 before the close-up's caption at x 652; a wider or further right rectangle would
// soon run under that caption.
constexpr vel::Rect kWide{125, 35, 512, 382};
// The place most rows use; it ends at x 180 + 390 = 570 and y 35 + 382 = 417, the same bottom edge
// as kWide. The close-up's tap outline is one fixed shape, not built from these rectangles, so
// moving a rectangle moves the picture but not the area that answers a tap.
constexpr vel::Rect kStandard{180, 35, 390, 382};

// The count follows the table.
constexpr auto kItems = std::to_array<ItemInfo>({
    {"item_Mushroom", "inven_mushroom_sm", "inven_detail_mushroom", kTop, "a mushroom",
     "A pale mushroom with a speckled cap. Best not to eat it raw."},
    {"item_Sticks", "inven_sticks_sm", "inven_detail_sticks", kTop, "a bundle of twigs", "A bundle of dry twigs. Good kindling."},
    {"item_Gourd", "inven_gourd_sm", "inven_detail_gourd", kGourd, "a hollow gourd", "A hollow gourd, dried hard. It would hold water."},
    {"item_GourdWater", "inven_gourdWater_sm", "inven_detail_gourdWater", kStandard, "the gourd filled with water",
     "I filled the gourd with fresh water."},
    {"item_Motor", "inven_motor_sm", "inven_detail_motor", kStandard, "a mortar of ground mushroom and flower",
     "I ground the mushroom and the flower into a thick paste."},
    {"item_Pestle", "inven_pestal_sm", "inven_detail_pestal", kStandard, "a pestle", "A stone pestle, worn smooth at the end."},
    {"item_Celtic", "inven_celtic_sm", "inven_detail_celtic", kStandard, "a green gemstone medallion",
     "A medallion set with a green gemstone. The knotwork looks ancient."},
    {"item_Compass", "inven_compass_sm", "inven_detail_compass", kStandard, "a compass needle",
     "A compass needle. Without its housing it just spins."},
    {"item_Puller", "inven_puller_sm", "inven_detail_puller", kStandard, "a brass pull lever",
     "A brass pull lever, snapped off at the base."},
    {"item_PirateTubeEmpty", "inven_pirateTubeEmpty_sm", "inven_detail_pirateTubeEmpty", kWide, "a corroded cylinder with two of its three discs",
     "A corroded cylinder holding two discs. The slot for a third is empty."},
    {"item_PirateTube", "inven_pirateTubefull_sm", "inven_detail_pirateTubeFull", kWide, "the cylinder with all three discs",
     "I fitted the third disc. The cylinder is complete."},
    {"item_Glass", "inven_glass_sm", "inven_detail_glass", kStandard, "broken glass", "A shard of broken glass. Flat and clear."},
    {"item_RedStoneOne", "inven_redStoneOne_sm", "inven_detail_redStoneOne", kStandard, "a circular red stone",
     "A circular red stone, polished smooth."},
    {"item_RedStoneTwo", "inven_redStoneTwo_sm", "inven_detail_redStoneTwo", kStandard, "a shaped red stone",
     "A red stone cut into an odd shape. It was made to fit something."},
    {"item_WoodCircle", "inven_woodCircle_sm", "inven_detail_woodCircle", kStandard, "a wooden disc cut from a trunk",
     "A disc of wood cut from a trunk. The rings are carved."},
    {"item_Logs", "inven_logs_sm", "inven_detail_logs", kWide, "two logs", "Two dry logs. They would burn for hours."},
    {"item_PirateDisc", "inven_pirateTubeDisc_sm", "inven_detail_pirateTubeDisc", kStandard, "the cylinder's third disc",
     "A small metal disc with notches around the rim."},
    {"item_Handle", "inven_handle_sm", "inven_detail_handle", kStandard, "a plastic handle", "A plastic handle. It clips onto something."},
    {"item_Flint", "inven_flint_sm", "inven_detail_flint", kStandard, "a flint tool", "A flint tool with a sharp edge."},
    {"item_Marcasite", "inven_marcasite_sm", "inven_detail_marcasite", kStandard, "a piece of marcasite",
     "A lump of marcasite. It glints like brass."},
    {"item_Jaw", "inven_jaw_sm", "inven_detail_jaw", kWide, "a predator's jaw bone",
     "The jaw bone of a predator. Those teeth could still bite."},
    {"item_FlintAndMarcasite", "inven_flintandmarcasite_sm", "inven_detail_flintandmarcasite", kWide, "flint and marcasite together, for sparks",
     "I bound the flint and the marcasite together. Struck, they should throw sparks."},
    {"item_Ribbon", "inven_ribbon_sm", "inven_detail_ribbon", kStandard, "a strip of canvas", "A strip of old canvas, frayed at the ends."},
    {"item_TorchStick", "inven_torchStick_sm", "inven_detail_torchStick", kWide, "a half-petrified stick",
     "A stick, half turned to stone. It is still light."},
    {"item_Torch", "inven_torch_sm", "inven_detail_torch", kWide, "the stick wrapped with the canvas",
     "I wrapped the canvas around the stick. It needs something to burn."},
    {"item_TorchTar", "inven_torchTar_sm", "inven_detail_torchTar", kWide, "the torch dipped in tar",
     "I dipped the torch in tar. Now it just needs a flame."},
    {"item_TorchBurning", "inven_torchBurning_sm", "inven_detail_torchBurning", kStandard, "the burning torch",
     "I lit the torch. It burns bright and steady."},
    {"item_PlankOne", "inven_plankOne_sm", "inven_detail_plankOne", kStandard, "a wooden plank",
     "A long wooden plank. Sturdy enough to walk on."},
    {"item_PlankTwo", "inven_plankTwo_sm", "inven_detail_plankTwo", kStandard, "a second wooden plank", "Another plank, as long as the first."},
    {"item_Jug", "inven_jug_sm", "inven_detail_jug", kStandard, "a jug of vinegar", "A clay jug. It smells of vinegar."},
    {"item_BlackPowder", "inven_blackPowder_sm", "inven_detail_blackPowder", kStandard, "gunpowder",
     "A pouch of black gunpowder. Keep it away from flames."},
    {"item_Rope", "inven_rope_sm", "inven_detail_rope", kWide, "a rope", "A coil of strong rope."},
    {"item_CannonTorch", "inven_cannonTorch_sm", "inven_detail_cannonTorch", kStandard, "a small hand torch",
     "A small hand torch, the kind used to fire a cannon."},
    {"item_CannonTorchBurning", "inven_cannonTorchBurning_sm", "inven_detail_cannonTorchBurning", kStandard, "the hand torch, lit",
     "I lit the hand torch. The wick sputters."},
    {"item_K2SO", "inven_k2so_sm", "inven_detail_k2so", kWide, "a white powder made from the gunpowder", "A fine white powder, washed out of the gunpowder."},
    {"item_CausticJug", "inven_causticJug_sm", "inven_detail_causticJug", kStandard, "the jug of vinegar and white powder, an acid",
     "I stirred the white powder into the vinegar. It fizzes. Careful."},
    {"item_Ladder", "inven_ladder_sm", "inven_detail_ladder", kWide, "a wooden ladder", "A wooden ladder, short but solid."},
    {"item_Card", "inven_card_sm", "inven_detail_card", kWide, "a security card", "A plastic security card with a magnetic strip."},
    {"item_Seal", "inven_seal_sm", "inven_detail_seal", kStandard, "a bronze seal", "A bronze seal with a strange emblem on its face."},
    {"item_DragonBallOne", "inven_dragonBallOne_sm", "inven_detail_dragonBallOne", kStandard, "a stone ball with one circle",
     "A stone ball marked with a single circle."},
    {"item_DragonBallThree", "inven_dragonBallThree_sm", "inven_detail_dragonBallThree", kStandard, "a stone ball with three circles",
     "A stone ball marked with three circles."},
    {"item_DragonBallFive", "inven_dragonBallFive_sm", "inven_detail_dragonBallFive", kStandard, "a stone ball with five circles",
     "A stone ball marked with five circles."},
    {"item_DragonBallTwo", "inven_dragonBallTwo_sm", "inven_detail_dragonBallTwo", kStandard, "a stone ball with two circles",
     "A stone ball marked with two circles."},
    {"item_DragonBallSeven", "inven_dragonBallSeven_sm", "inven_detail_dragonBallSeven", kStandard, "a stone ball with seven circles",
     "A stone ball marked with seven circles."},
    {"item_ArmMars", "inven_armMars_sm", "inven_detail_armMars", kStandard, "a brass pointer with a small painted tip",
     "A brass pointer. Its tip is painted a dusty red."},
    {"item_ArmSun", "inven_armSun_sm", "inven_detail_armSun", kStandard, "a brass pointer with a white disc tip", "A brass pointer ending in a white disc."},
    {"item_PirateKey", "inven_pirateKey_sm", "inven_detail_pirateKey", kStandard, "a steel key",
     "A heavy steel key with an intricate bit."},
    {"item_BlowTorch", "inven_blowtorch_sm", "inven_detail_blowtorch", kStandard, "an empty blowtorch", "A blowtorch. The tank is empty."},
    {"item_BlowTorchLit", "inven_blowtorchLit_sm", "inven_detail_blowtorchLit", kStandard, "the blowtorch, filled and lit",
     "I filled the blowtorch and lit it. The flame roars blue."},
    {"item_Wrench", "inven_wrench_sm", "inven_detail_wrench", kStandard, "a wrench", "An adjustable wrench, spotted with rust."},
    {"item_CoinTiger", "inven_coinTiger_sm", "inven_detail_coinTiger", kStandard, "a heavy disc with a tiger",
     "A heavy disc with a tiger on its face."},
    {"item_Lever", "inven_lever_sm", "inven_detail_lever", kStandard, "a lever", "An iron lever. It fits a socket somewhere."},
    {"item_Screwdriver", "inven_screwdriver_sm", "inven_detail_screwdriver", kStandard, "a screwdriver", "A flat-head screwdriver."},
    {"item_Shovel", "inven_shovel_sm", "inven_detail_shovel", kStandard, "a shovel", "A shovel with a short handle."},
    {"item_CoinDragon", "inven_coinDragon_sm", "inven_detail_coinDragon", kStandard, "a heavy disc with a dragon",
     "A heavy disc with a dragon on its face."},
    {"item_Satellite", "inven_satellite_sm", "inven_detail_satellite", kStandard, "a small satellite dish",
     "A small satellite dish, still in one piece."},
    {"item_Solder", "inven_solder_sm", "inven_detail_solder", kStandard, "a soldering iron", "A soldering iron. It runs on batteries."},
    {"item_CoinPhoenix", "inven_coinPhoenix_sm", "inven_detail_coinPhoenix", kStandard, "a heavy disc with a bird",
     "A heavy disc showing a bird rising from flames."},
    {"item_CoinTurtle", "inven_coinTurtle_sm", "inven_detail_coinTurtle", kStandard, "a heavy disc with a turtle",
     "A heavy disc with a turtle on its face."},
    {"item_WireCutters", "inven_wireCutters_sm", "inven_detail_wireCutters", kStandard, "wire cutters",
     "A pair of wire cutters with insulated grips."},
    {"item_Floppy", "inven_floppy_sm", "inven_detail_floppy", kStandard, "a floppy disk",
     "An old floppy disk. Something may still be on it."},
    {"item_SolarPanels", "inven_solarPanals_sm", "inven_detail_solarPanels", kStandard, "solar panels from the buoy",
     "Solar panels taken from the buoy. They still look sound."},
    {"item_Wires", "inven_wires_sm", "inven_detail_wires", kWide, "electric wires", "A tangle of electric wires with bare ends."},
    {"item_Potatoes", "inven_potatoes_sm", "inven_detail_potatoes", kStandard, "potatoes", "A handful of potatoes, a bit soft."},
    {"item_PotatoesWired", "inven_potatoesWired_sm", "inven_detail_potatoesWired", kStandard, "the potatoes wired as a battery",
     "I wired the potatoes together. They should give a little current."},
    {"item_Ball", "inven_ball_sm", "inven_detail_ball", kStandard, "a black-and-white stone ball", "A stone ball painted black and white."},
    {"item_Fish", "inven_fish_sm", "inven_detail_fish", kStandard, "a fish skeleton", "The skeleton of a large fish, picked clean."},
    {"item_SlenderKey", "inven_slenderKey_sm", "inven_detail_slenderKey", kStandard, "a slender key", "A long, slender key."},
    {"item_PickAxe", "inven_pickAxe_sm", "inven_detail_pickAxe", kStandard, "a pick-axe",
     "A pick-axe. Heavy, but it will break rock."},
    {"item_AncientCoinTwo", "inven_ancientCoinTwo_sm", "inven_detail_ancientCoinTwo", kStandard, "a second antique coin",
     "Another antique coin, with a different face."},
    {"item_AncientCoinOne", "inven_ancientCoinOne_sm", "inven_detail_ancientCoinOne", kStandard, "an antique coin",
     "An antique coin, worn almost smooth."},
    {"item_SculptTools", "inven_sculptTools_sm", "inven_detail_sculptTools", kStandard, "sculptor's tools",
     "A roll of sculptor's tools: chisels and a small mallet."},
    {"item_Human", "inven_human_sm", "inven_detail_human", kStandard, "a human skull", "A human skull. Not a pleasant thing to carry."},
    {"item_Poker", "inven_poker_sm", "inven_detail_poker", kStandard, "a hooked rod", "A long rod with a hook at the end."},
    {"item_Bucket", "inven_bucket_sm", "inven_detail_bucket", kStandard, "a wooden bucket", "A wooden bucket with a rope handle."},
    {"item_BucketTar", "inven_bucketTar_sm", "inven_detail_bucketTar", kStandard, "the bucket filled with tar", "I filled the bucket with hot tar."},
    {"item_Iridium", "inven_iridium_sm", "inven_detail_iridium", kStandard, "a bar of iridium",
     "A bar of iridium. Surprisingly heavy for its size."},
    {"item_Hammer", "inven_hammer_sm", "inven_detail_hammer", kStandard, "a hammer", "A claw hammer."},
    {"item_Apple", "inven_apple_sm", "inven_detail_apple", kStandard, "an apple", "A ripe green apple."},
    {"item_Trowel", "inven_trowel_sm", "inven_detail_trowel", kStandard, "a trowel", "A small trowel for careful digging."},
    {"item_Hominid", "inven_hominid_sm", "inven_detail_hominid", kStandard, "an ape-like skull", "An ape-like skull with a heavy brow."},
    {"item_Marble", "inven_marble_sm", "inven_detail_marble", kStandard, "a five-sided piece of petrified wood",
     "A five-sided piece of petrified wood. It feels like stone."},
    {"item_Alien", "inven_alien_sm", "inven_detail_alien", kStandard, "an alien skull",
     "A skull that is not human, nor any animal I know."},
    {"item_Tricorder", "inven_tricorder_sm", "inven_detail_tricorder", kStandard, "a sensor device",
     "I think it is some kind of sensor. The screen still flickers."},
    {"item_AlienHand", "inven_alienHand_sm", "inven_detail_alienHand", kStandard, "alien hand bones",
     "The bones of a long, three-fingered hand."},
    {"item_Hose", "inven_hose_sm", "inven_detail_hose", kStandard, "a dirty rubber hose", "A rubber hose, clogged with dirt."},
    {"item_HoseClean", "inven_hoseClean_sm", "inven_detail_hoseClean", kStandard, "the cleaned hose",
     "I cleaned the hose out with the alcohol. It is clear now."},
    {"item_CrystalRed", "inven_crystalRed_sm", "inven_detail_crystalRed", kStandard, "a red crystal", "A crystal glowing a deep red."},
    {"item_CrystalGreen", "inven_crystalGreen_sm", "inven_detail_crystalGreen", kStandard, "a green crystal",
     "A crystal glowing a soft green."},
    {"item_CrystalBlue", "inven_crystalBlue_sm", "inven_detail_crystalBlue", kStandard, "a blue crystal",
     "A crystal glowing a cold blue."},
    {"item_CrystalWhite", "inven_crystalWhite_sm", "inven_detail_crystalWhite", kStandard, "a clear crystal",
     "A clear crystal. Light bends strangely through it."},
    {"item_Mirror", "inven_mirror_sm", "inven_detail_mirror", kStandard, "a broken mirror",
     "A broken mirror. One large piece is still whole."},
    {"item_Bananas", "inven_bananas_sm", "inven_detail_bananas", kStandard, "bananas", "A bunch of ripe bananas."},
    {"item_Plasma", "inven_plasma_sm", "inven_detail_plasma", kStandard, "a tube of living metal",
     "I think the metal in this tube is alive. It moves on its own."},
    {"item_Slime", "inven_slime_sm", "inven_detail_slime", kStandard, "slime", "A lump of slime. It quivers."},
    {"item_Flower", "inven_flower_sm", "inven_detail_flower", kStandard, "a flower", "A bright flower with a strong scent."},
    {"item_Alcohol", "inven_alcohol_sm", "inven_detail_alcohol", kStandard, "a bottle of rubbing alcohol", "A bottle of rubbing alcohol."},
    {"item_Slide", "inven_slide_sm", "inven_detail_slide", kStandard, "a glass slide of slime", "I made a slide from the glass and the slime."},
    {"item_Shell", "inven_shell_sm", "inven_detail_shell", kStandard, "a nautilus shell", "A nautilus shell, its spiral perfect."},
});

// The first three names in a row must be spelled exactly as in kItems, since they are plain text
// that the compiler does not check against that table. The 14 ingredients are all different, so an
// item belongs to one pair at most, and no result is an ingredient of another row, so combinations
// do not chain. The flags are keys in the game store and differ in case, such as "torch" and
// "PotatoesWired"; changing a letter makes it a different key, and a game saved under the old one
// would no longer match.
constexpr auto kCombinations = std::to_array<ItemCombination>({
    {"item_PirateTubeEmpty", "item_PirateDisc", "item_PirateTube", "pirateTube"},
    {"item_Flint", "item_Marcasite", "item_FlintAndMarcasite", "flintAndMarcasite"},
    {"item_Ribbon", "item_TorchStick", "item_Torch", "torch"},
    {"item_Jug", "item_K2SO", "item_CausticJug", "causticJug"},
    {"item_Wires", "item_Potatoes", "item_PotatoesWired", "PotatoesWired"},
    {"item_Glass", "item_Slime", "item_Slide", "SlideMade"},
    {"item_Hose", "item_Alcohol", "item_HoseClean", "HoseCleaned"},
});

}  // namespace

// The span looks straight into the constant table, so nothing is copied and it stays valid for the
// whole run. InventoryDetail::kPlan calls this while the program's static objects are still being
// set up, in another source file; that works because kItems is a compile-time constant and needs
// no start-up code of its own. A table filled at start-up could still be empty at that moment.
std::span<const ItemInfo> itemCatalogue() { return kItems; }

// Returns a view into the item's own text, so a caller that wants to add words has to make a
// string first, as the close-up plan does: "a bundle of twigs" becomes "bundle of twigs" and then
// "bundle of twigs (close-up)".
std::string_view itemWords(const ItemInfo& item) {
    // A copy of the view only, pointer and length; cutting the article moves the start of the
    // result and leaves `what` as it was.
    std::string_view w = item.what;
    // The space after each article is part of the match. Without it "a" would also fit "alien hand
    // bones" and leave "lien hand bones". It also makes the order of the list unimportant: "an
    // apple" does not start with "a ", so it passes the first test and is cut by "an ". The first
    // match returns at once, so one article at most is removed and "a second wooden plank" gives
    // "second wooden plank".
    for (std::string_view article : {"a ", "an ", "the ", "some "})
        if (w.starts_with(article)) return w.substr(article.size());
    // Texts without a leading article come back whole, such as "gunpowder", "broken glass" or "two
    // logs"; a number is not treated as an article.
    return w;
}

// Names are compared whole and with case, so "item_Gourd" gives 2 and "item_GourdWater" gives 3,
// while "item_gourd" gives -1. The saved inventory stores these names, so renaming a row leaves
// the old name in a save without a match here.
int catalogueIndex(std::string_view name) {
    // A plain scan from the front, because the table is in catalogue order and not sorted by name.
    // If two rows ever shared a name, the first would win and the second could not be reached by
    // name, though it would still appear in itemCatalogue().
    for (std::size_t i = 0; i < kItems.size(); ++i)
        if (kItems[i].name == name) return static_cast<int>(i);
    // An empty name ends here too, since no row has one. The result is a signed int so that -1 can
    // stand apart from index 0, which is a real item.
    return -1;
}

// The pointer refers to a row of the constant table: the caller does not own it, must not delete
// it, and may keep it for as long as the program runs. It has to be tested before use, as
// ChangeImageDetail and ReadOutReturns do when they look up the armed item.
const ItemInfo* findItem(std::string_view name) {
    // Going through catalogueIndex keeps one rule for matching names, so the row returned here is
    // always the row at the index that function reports.
    const int i = catalogueIndex(name);
    // The sign is tested before the cast: -1 turned into std::size_t would be a huge index far
    // outside the table.
    return i < 0 ? nullptr : &kItems[static_cast<std::size_t>(i)];
}

// Like itemCatalogue(), a view of constant data with nothing for the caller to free.
std::span<const ItemCombination> itemCombinations() { return kCombinations; }

// Both orders are tested here, so each pair needs one row only: "item_Marcasite" with "item_Flint"
// finds the row that lists them the other way round and yields item_FlintAndMarcasite. The names
// are not checked against the catalogue, and this function only looks up; swapping the items and
// setting the flag is left to the caller.
const ItemCombination* findCombination(std::string_view a, std::string_view b) {
    // The loop variable must stay a reference, because its address is returned. With a copy the
    // pointer would dangle as soon as the function ended.
    for (const auto& c : kCombinations)
        if ((c.first == a && c.second == b) || (c.first == b && c.second == a)) return &c;
    // The normal answer for two items that do not go together. An item paired with itself also
    // ends here, since no row lists the same name twice.
    return nullptr;
}

}  // namespace vellorin

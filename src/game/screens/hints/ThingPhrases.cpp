/*
 * Ties the wording of the hint texts to items and to things in rooms through one fixed table, and
 * works that wording into a label. A lookup scans the table from top to bottom and returns the
 * matching phrases as views; withPhrases then takes such a list and edits the label one phrase at
 * a time. It compares by words, not characters: wordsOf splits both sides and carries looks for
 * one inside the other. The table is constant and no call leaves state behind, so calls need no
 * set order, but the order of the entries decides the order of phrases in a finished label.
 */
#include "screens/hints/ThingPhrases.hpp"

#include <cctype>

namespace vellorin::hints {

namespace {

// A filled item field is what marks an entry as an item's. The name must not be empty, or the
// lookups would take the entry for a thing with no room and no key.
constexpr ThingPhrase item(std::string_view phrase, std::string_view name) { return {phrase, name, "", "", ""}; }
// Leaves the item field empty, which the lookups read as "a thing in a room". With the state left
// out the entry holds for every form of the hotspot; "closed" or "on" ties it to that form alone.
constexpr ThingPhrase thing(std::string_view phrase, std::string_view room, std::string_view key,
                            std::string_view state = "") {
    return {phrase, "", room, key, state};
}

// A thing the texts call by several names lists each; a name the screen already gives the thing in
// the same words needs no entry, but one that another thing carries too (a pedestal in the prism
// room and one on the ledge) has one, so that each is held to its own thing. A thing shown in two
// rooms (the skull wall seen from the red chamber and close up) has an entry in each.
constexpr ThingPhrase kPhrases[] = {
    // --- the items, on their tiles and close-ups
    item("harpoon", "item_Poker"),
    item("green apple", "item_Apple"),
    item("black flint", "item_Flint"),
    item("geode", "item_Marcasite"),
    item("sparking stones", "item_FlintAndMarcasite"),
    item("canvas ribbon", "item_Ribbon"),
    item("tarred torch", "item_TorchTar"),
    item("tar-covered torch", "item_TorchTar"),
    item("burning small torch", "item_CannonTorchBurning"),
    item("acid mixture", "item_CausticJug"),
    item("solvent", "item_CausticJug"),
    item("lit blowtorch", "item_BlowTorchLit"),
    item("ornamental medallion", "item_Celtic"),
    item("metal disc", "item_PirateDisc"),
    item("wooden logs", "item_Logs"),
    item("electrical wires", "item_Wires"),
    item("small marble ball", "item_Ball"),
    item("red lever", "item_Lever"),
    item("old bucket", "item_Bucket"),
    item("dirty green hose", "item_Hose"),
    item("tiger disc", "item_CoinTiger"),
    item("dragon disc", "item_CoinDragon"),
    item("phoenix disc", "item_CoinPhoenix"),
    item("turtle disc", "item_CoinTurtle"),
    item("spherical stone", "item_DragonBallOne"),
    item("spherical stone", "item_DragonBallTwo"),
    item("spherical stone", "item_DragonBallThree"),
    item("spherical stone", "item_DragonBallFive"),
    item("spherical stone", "item_DragonBallSeven"),
    item("elongated skull", "item_Alien"),
    item("shiny bar", "item_Iridium"),
    item("futuristic sensor device", "item_Tricorder"),
    item("animated metal", "item_Plasma"),
    item("transformed metal", "item_Plasma"),
    item("mixture", "item_Motor"),
    item("pink mush", "item_Motor"),

    // --- the coast
    thing("weather buoy", "CoastJungle", "hit_Buoy"),
    thing("small box", "CoastCave", "hit_box"),
    thing("combination lock", "CoastCaveDoor", "combo_missingOne"),
    // --- the jungle
    thing("tree stump", "JungleEdge", "hit_JungleStump"),
    thing("metal disc", "JungleStumpPuzzle", "pirateDisc"),
    thing("markings", "JungleEnclave", "hit_wallMessage"),
    thing("markings", "JungleEnclaveWall", "hit_message"),
    thing("spherical stone", "JungleEnclaveWall", "dragonball"),
    thing("engravings", "JungleOracle", "hit_rock"),
    thing("powered television", "JungleVikingDeck", "hit_tv"),
    thing("security console", "JungleSubmarineDoor", "hit_Door", "closed"),
    // --- the ravine and the freighter
    thing("rusted deck hatch", "RavineFreighterHatch", "lid_rust"),
    thing("oil barrels", "FreighterLower", "hit_Oil"),
    thing("gasoline barrel", "FreighterOil", "hit_barrel_three"),
    thing("ornamental medallion", "FreighterLocker", "hit_celticTriangle"),
    thing("dirty green hose", "RavinePlane", "hose"),
    thing("left cover", "RavinePlane", "hit_left", "on"),
    thing("vertical tube", "RavineRoof", "hit_sat_dish"),
    // --- the sea caves and the galleon
    thing("bone pile", "Cave", "hit_CaveBones"),
    thing("black flint", "CaveBones", "flint"),
    thing("black stone", "CaveBones", "flint"),
    thing("geode", "CaveCorridor", "marcasite"),
    thing("unusual stone", "CaveCorridor", "marcasite"),
    thing("pirate chest", "CavePirateEnclave", "hit_chest"),
    thing("eyes", "CavePirateChest", "hit_skull"),
    thing("shiny bar", "CavePirateChest", "iridium"),
    thing("green apple", "CavePirateBarrels", "apple"),
    thing("overturned barrel", "CavePirateDeck", "hit_PirateJunk"),
    thing("steering wheel", "CavePirateTopDeck", "hit_Wheel"),
    thing("harpoon", "PirateCaptains", "poker"),
    thing("couch cushions", "PirateCaptains", "hit_couch"),
    // --- the submarine
    thing("navigation console", "SubmarineInterior", "hit_console"),
    thing("power console", "SubmarineLowerLevel", "hit_PowerMain"),
    thing("power supply", "SubmarineLowerLevel", "hit_PowerMain"),
    thing("power controls", "SubmarineLowerLevel", "hit_PowerMain"),
    thing("images", "SubmarineSonar", "hit_sonar"),
    thing("bed", "SubmarineCaptains", "hit_bed"),
    thing("vent", "SubmarineCaptainsBed", "hit_lid", "on"),
    thing("phoenix disc", "SubmarineCaptainsBed", "coin"),
    thing("model tank", "SubmarineCaptainsTable", "hit_tank"),
    // --- the junk
    thing("red section", "JunkPuzzle", "pos_03_red"),
    thing("green section", "JunkPuzzle", "pos_00_green"),
    thing("purple section", "JunkPuzzle", "pos_01_purple"),
    thing("white section", "JunkPuzzle", "pos_02_white"),
    thing("red lever", "JunkTopDeck", "lever"),
    thing("old rudder mount", "JunkTopDeck", "hit_steering"),
    // --- the far coast and the trireme
    thing("novel", "FarCoastDingy", "hit_book"),
    thing("tree trunk", "FarCoastCliff", "hit_trunk", "standing"),
    thing("old pages", "TriremeDeck", "hit_book"),
    thing("ancient device", "TriremeInterior", "hit_lid"),
    thing("turtle disc", "TriremeInterior", "d_device_coin"),
    thing("rock floor", "CliffMonsterMonster", "hit_foods"),
    // --- the mountain
    thing("small wooden box", "MountainDigSupply", "hit_lid", "closed"),
    thing("boxes", "MountainDigSupply", "hit_boxOne"),
    thing("boxes", "MountainDigSupply", "hit_boxTwo"),
    thing("journal notes", "MountainDigSupply", "hit_diary"),
    thing("notebook", "MountainDigSupply", "hit_diary"),
    thing("sediment wall", "MountainDigExcavate", "hit_sedminet"),
    thing("pedestal", "MountainLedge", "hit_pedestal"),
    thing("spherical stone", "MountainLedge", "dragonball"),
    thing("recesses", "TempleTunnelLeft", "hit_ballOne"),
    thing("recesses", "TempleTunnelLeft", "hit_ballTwo"),
    thing("recesses", "TempleTunnelLeft", "hit_ballThree"),
    thing("recesses", "TempleTunnelRight", "hit_ballFive"),
    thing("recesses", "TempleTunnelRight", "hit_ballSeven"),
    thing("orange dot", "TemplePascal", "hit_combo"),
    // --- the laboratory
    thing("medicine cabinet", "LabDesk", "hit_cabinet", "closed"),
    thing("desktop tower", "LabDesk", "hit_computer"),
    thing("bowl", "LabDesk", "detail_mortar"),
    thing("bowl", "LabDeskDetail", "hit_mortar"),
    thing("mixture", "LabDeskDetail", "mix"),
    thing("diagram", "LabComputer", "hit_icon_pascal"),
    thing("program", "LabComputer", "hit_icon_iss"),
    thing("corner machine", "Lab", "hit_equipment"),
    thing("corner machine", "LabEquipment", "hit_machine"),
    thing("output valve", "LabEquipment", "hit_machine"),
    thing("interface", "LabEquipment", "hit_screen"),
    thing("3D printer", "LabEquipment", "hit_printer"),
    thing("right surface", "LabPrinter", "hit_right"),
    thing("viewfinder", "LabEquipment", "hit_microscope"),
    // --- the spacecraft
    thing("elongated skull", "RavineDig", "hit_skull"),
    thing("futuristic device", "RavineDig", "tricorder"),
    thing("control system", "SpaceShipInterior", "hit_console"),
    thing("control system", "SpaceShipConsole", "hit_blue"),
    // --- the crystal chambers
    thing("central pedestal", "Chamber", "hit_ChamberPrism"),
    thing("pedestal", "ChamberPrism", "hit_mirror"),
    thing("glowing green triangle", "ChamberRed", "skulls_triangle_red"),
    thing("triangular alcoves", "ChamberRed", "hit_skulls"),
    thing("glowing green triangle", "ChamberRedSkulls", "triangle_red"),
    thing("lower left niche", "ChamberRedSkulls", "hit_pos_01"),
    thing("top niche", "ChamberRedSkulls", "hit_pos_02"),
    thing("lower right niche", "ChamberRedSkulls", "hit_pos_03"),
    thing("triangle with three circles", "ChamberRedTriangle", "hit_triangle"),
    thing("large dodecahedron", "ChamberGreen", "hit_tree"),
    thing("tree etching", "ChamberGreen", "hit_tree"),
    thing("spiral form", "ChamberBlue", "hit_nautilus"),
    thing("grooved stone", "ChamberBlue", "hit_nautilus"),
};

// The words of `text`, lower case, without marks, a hyphen between two: "The captain's pick-axe." is
// "the", "captain's", "pick", "axe".
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    // Closes the word being built. The empty check lets several marks in a row, such as a comma
    // and a space, end one word without adding blank ones.
    auto end = [&] {
        if (!w.empty()) out.push_back(w);
        w.clear();
    };
    for (char c : text) {
        // isalnum and tolower are undefined for negative values other than EOF, and a plain char
        // may be negative for bytes above 127, hence the cast.
        const unsigned char u = static_cast<unsigned char>(c);
        // The straight apostrophe stays inside the word so that carries can still see a
        // possessive; digits stay too, so "3D printer" gives "3d" and "printer".
        if (std::isalnum(u) || c == '\'') w += static_cast<char>(std::tolower(u));
        else end();
    }
    // Text that ends in a letter has no mark after it to close its last word, so it is closed
    // here.
    end();
    return out;
}

// Whether the words name what the phrase names: each of the phrase's words stands among them, in
// its order ("glowing green triangle" carries "glowing triangle"), a word with its possessive or its
// plural counting as the word.
bool carries(const std::vector<std::string>& words, std::string_view phrase) {
    // The position only moves forward, which is what enforces the order. "old rudder mount"
    // carries "rudder mount": "old" is passed over, then the two match in turn. It does not carry
    // "mount rudder", since nothing is left after "mount". Taking the earliest match is enough, as
    // it leaves the most words for the rest. A phrase without words counts as carried.
    std::size_t at = 0;
    for (const std::string& p : wordsOf(phrase)) {
        auto same = [&](const std::string& w) {
            // The endings are accepted in both directions because withPhrases also calls this with
            // label and phrase swapped. "captain's" matches "captain" whichever side it is on, and
            // so do "barrel" and "barrels". A plural here is a bare s, so "box" and "boxes" remain
            // different words.
            return w == p || w == p + "'s" || w + "s" == p || w == p + "s" || (p.ends_with("'s") && w == p.substr(0, p.size() - 2));
        };
        while (at < words.size() && !same(words[at])) ++at;
        if (at == words.size()) return false;
        // Steps past the matched word, so that one word cannot stand for two words of the phrase.
        ++at;
    }
    return true;
}

}  // namespace

// The span and the texts it points to have static lifetime, so callers may keep them.
std::span<const ThingPhrase> thingPhrases() { return kPhrases; }

std::vector<std::string_view> itemPhrases(std::string_view name) {
    std::vector<std::string_view> out;
    // Without the check for an empty item, an empty name would match every entry that belongs to a
    // room. One name can give several phrases: "item_TorchTar" gives "tarred torch", then
    // "tar-covered torch".
    for (const auto& p : kPhrases)
        if (!p.item.empty() && p.item == name) out.push_back(p.phrase);
    return out;
}

std::vector<std::string_view> thingPhrasesOf(std::string_view room, std::string_view key, std::string_view state) {
    std::vector<std::string_view> out;
    // An entry with a state needs that exact state, so a caller who passes none misses it:
    // "hit_lid" in "SubmarineCaptainsBed" gives "vent" for "on" and nothing for "". An entry
    // without a state matches whatever is passed. The item check keeps item entries, whose room
    // and key are empty, out of a lookup with empty arguments.
    for (const auto& p : kPhrases)
        if (p.item.empty() && p.room == room && p.key == key && (p.state.empty() || p.state == state))
            out.push_back(p.phrase);
    return out;
}

std::string withPhrases(std::string words, const std::vector<std::string_view>& phrases) {
    // A note in brackets at the end ("(close-up)") stays at the end.
    std::string note;
    // Only a bracket with a space before it is split off, and the last one if there are several; a
    // label that is just "(close-up)" is treated as ordinary words. What the note says is not
    // compared with the phrases.
    if (words.ends_with(')'))
        if (const std::size_t open = words.rfind(" ("); open != std::string::npos) {
            note = words.substr(open);
            words.resize(open);
        }
    for (std::string_view phrase : phrases) {
        // The label is split afresh on each turn, so phrases added earlier count and a repeated
        // one is skipped. "metal" with "animated metal" and "transformed metal" becomes "animated
        // metal" first, then "animated metal, the transformed metal".
        if (carries(wordsOf(words), phrase)) continue;
        // The article is cut from a copy, so a label that is only added to keeps its own: "a
        // hooked rod" becomes "a hooked rod, the harpoon".
        std::string bare = words;
        // The space in each article keeps "apple" from losing its first letter.
        for (std::string_view article : {"a ", "an ", "the ", "A ", "An ", "The "})
            if (bare.starts_with(article)) {
                bare = bare.substr(article.size());
                break;
            }
        // Here the roles are swapped: the phrase is searched for the label's words. The article
        // has to be gone first, since "green apple" has no "an" to match in "an apple". The phrase
        // then replaces the whole label, article included, giving "green apple". An empty label
        // simply becomes the phrase, without the joining ", the ".
        if (!bare.empty() && carries(wordsOf(phrase), bare)) words = std::string(phrase);
        else words += (words.empty() ? "" : ", the ") + std::string(phrase);
    }
    return words + note;
}

}  // namespace vellorin::hints

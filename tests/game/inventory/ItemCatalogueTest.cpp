// The item table, the combinations and the pictures the inventory declares for the art.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "screens/GamePlayHandler.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/inventory/Inventory.hpp"
#include "screens/inventory/InventoryDetail.hpp"
#include "screens/inventory/ItemCatalogue.hpp"

namespace vellorin {
namespace {

// Lowers the first character only, so "PirateTubeEmpty" becomes "pirateTubeEmpty". The word must
// not be empty, because s[0] is written. The cast to unsigned char is needed because std::tolower
// is undefined for negative values other than EOF.
std::string lowerFirst(std::string_view word) {
    std::string s(word);
    s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

TEST(ItemCatalogue, HoldsItemsWithKeysAndLinesOfTheirOwn) {
    const auto items = itemCatalogue();
    ASSERT_FALSE(items.empty());
    // Each set collapses duplicates, so a set as large as the table proves that no two items share
    // that value.
    std::set<std::string_view> names, barKeys, detailKeys, lines;
    for (const auto& it : items) {
        // More than five characters means something follows "item_". The naming test below relies
        // on that when it cuts the prefix off with substr(5) and lowers the next letter.
        EXPECT_TRUE(it.name.starts_with("item_") && it.name.size() > 5) << it.name;
        EXPECT_GE(it.description.size(), 9u) << it.name;
        EXPECT_LE(it.description.size(), 121u) << it.name;
        EXPECT_EQ(it.description.find('\n'), std::string_view::npos) << it.name;
        names.insert(it.name);
        barKeys.insert(it.barKey);
        detailKeys.insert(it.detailKey);
        lines.insert(it.description);
        // Addresses are compared: the lookup must return the table's own row, not an equal copy,
        // and itemCatalogue() must give access to that same table.
        EXPECT_EQ(findItem(it.name), &it);
    }
    EXPECT_EQ(names.size(), items.size());
    EXPECT_EQ(barKeys.size(), items.size());
    EXPECT_EQ(detailKeys.size(), items.size());
    EXPECT_EQ(lines.size(), items.size());
    EXPECT_EQ(catalogueIndex("item_Mushroom"), 0);
    EXPECT_EQ(catalogueIndex(items.back().name), static_cast<int>(items.size()) - 1);
    EXPECT_EQ(findItem("item_Nothing"), nullptr);
    // The prefix is part of the name, so the bare word finds nothing even though item_Ladder
    // exists.
    EXPECT_EQ(findItem("Ladder"), nullptr);
}

// Rooms and the art both use these keys, spelled exactly so.
TEST(ItemCatalogue, KeysFollowTheNamingRuleSaveTheSpelledOutExceptions) {
    // An item missing from a map must follow the rule: item_Ladder gives "inven_ladder_sm" here
    // and "inven_detail_ladder" for the close-up. The two maps are separate because an item can be
    // irregular in one key only, as item_SolarPanels is.
    const std::map<std::string_view, std::string> bar{
        {"item_Pestle", "inven_pestal_sm"},
        {"item_PirateTube", "inven_pirateTubefull_sm"},
        {"item_PirateDisc", "inven_pirateTubeDisc_sm"},
        {"item_FlintAndMarcasite", "inven_flintandmarcasite_sm"},
        {"item_K2SO", "inven_k2so_sm"},
        {"item_BlowTorch", "inven_blowtorch_sm"},
        {"item_BlowTorchLit", "inven_blowtorchLit_sm"},
        {"item_SolarPanels", "inven_solarPanals_sm"},
    };
    const std::map<std::string_view, std::string> detail{
        {"item_PirateDisc", "inven_detail_pirateTubeDisc"},
        {"item_PirateTube", "inven_detail_pirateTubeFull"},
        {"item_FlintAndMarcasite", "inven_detail_flintandmarcasite"},
        {"item_K2SO", "inven_detail_k2so"},
        {"item_BlowTorch", "inven_detail_blowtorch"},
        {"item_BlowTorchLit", "inven_detail_blowtorchLit"},
        {"item_Pestle", "inven_detail_pestal"},
    };
    for (const auto& it : itemCatalogue()) {
        const std::string word = lowerFirst(it.name.substr(5));
        EXPECT_EQ(it.barKey, bar.count(it.name) ? bar.at(it.name) : "inven_" + word + "_sm") << it.name;
        EXPECT_EQ(it.detailKey, detail.count(it.name) ? detail.at(it.name) : "inven_detail_" + word) << it.name;
    }
}

TEST(ItemCatalogue, CloseUpsLieInFourPlaces) {
    // Each rectangle is x, y, width, height. The first three differ from the standard place in
    // position, and the wide one also in width, 512 against 390.
    const vel::Rect top{160, 0, 390, 382}, gourd{180, 25, 390, 382}, wide{125, 35, 512, 382},
        standard{180, 35, 390, 382};
    const std::set<std::string_view> wideItems{
        "item_Card",       "item_FlintAndMarcasite", "item_Jaw",  "item_K2SO",  "item_Ladder",     "item_Logs",
        "item_PirateTube", "item_PirateTubeEmpty",   "item_Rope", "item_Torch", "item_TorchStick", "item_TorchTar",
        "item_Wires"};
    for (const auto& it : itemCatalogue()) {
        // The two named cases are tried before the wide set, and an item found in none of them
        // must lie in the standard place. A new item with a wide close-up therefore has to be
        // added to wideItems.
        const vel::Rect want = it.name == "item_Mushroom" || it.name == "item_Sticks" ? top
                               : it.name == "item_Gourd"                              ? gourd
                               : wideItems.count(it.name)                             ? wide
                                                                                      : standard;
        EXPECT_EQ(it.detailRect, want) << it.name;
    }
}

TEST(ItemCatalogue, SevenCombinationsMakeTheirResultEitherWayRound) {
    struct Row {
        const char *a, *b, *result, *resultKey, *flag;
    };
    const Row rows[] = {
        {"item_PirateTubeEmpty", "item_PirateDisc", "item_PirateTube", "inven_pirateTubefull_sm", "pirateTube"},
        {"item_Flint", "item_Marcasite", "item_FlintAndMarcasite", "inven_flintandmarcasite_sm", "flintAndMarcasite"},
        {"item_Ribbon", "item_TorchStick", "item_Torch", "inven_torch_sm", "torch"},
        {"item_Jug", "item_K2SO", "item_CausticJug", "inven_causticJug_sm", "causticJug"},
        {"item_Wires", "item_Potatoes", "item_PotatoesWired", "inven_potatoesWired_sm", "PotatoesWired"},
        {"item_Glass", "item_Slime", "item_Slide", "inven_slide_sm", "SlideMade"},
        {"item_Hose", "item_Alcohol", "item_HoseClean", "inven_hoseClean_sm", "HoseCleaned"},
    };
    // Equal counts make a combination added to the table fail here until it has a row of its own.
    EXPECT_EQ(itemCombinations().size(), std::size(rows));
    for (const auto& r : rows) {
        // Both orders must find a combination with the same result and flag, so it does not matter
        // which of the two items is armed and which is tapped.
        for (const auto* c : {findCombination(r.a, r.b), findCombination(r.b, r.a)}) {
            ASSERT_NE(c, nullptr) << r.a;
            EXPECT_EQ(c->result, r.result);
            EXPECT_EQ(c->flag, r.flag);
        }
        ASSERT_NE(findItem(r.result), nullptr);
        EXPECT_EQ(findItem(r.result)->barKey, r.resultKey);
        // An item never combines with itself, even when it has a partner elsewhere in the table.
        EXPECT_EQ(findCombination(r.a, r.a), nullptr);
    }
    // Both items have a partner, but not each other, so the lookup has to match the pair and not
    // just one side.
    EXPECT_EQ(findCombination("item_Flint", "item_Jug"), nullptr);
}

// The placeholder art is drawn from these tables: every picture the inventory shows must be in one,
// on a sheet that the room manager queues.
TEST(InventoryPlans, NameEveryPictureOnTheSheetsTheRoomManagerQueues) {
    // The registry must hand back the very plan object the class declares, so the addresses are
    // compared.
    EXPECT_EQ(PlanRegistry::find("Inventory"), &Inventory::kPlan);
    EXPECT_EQ(PlanRegistry::find("InventoryDetail"), &InventoryDetail::kPlan);
    // Checks that each file of the plan is among the room manager's files with the same tag and
    // path, and returns the file names without folder or extension. A picture names its sheet by
    // that stem, so the sets can be searched with it below.
    auto stems = [](const MediaPlan& p) {
        std::set<std::string> out;
        for (const auto& f : p.files) {
            bool queued = false;
            for (const auto& h : GamePlayHandler::hudFiles()) queued |= h.tag == f.tag && h.path == f.path;
            EXPECT_TRUE(queued) << f.tag;
            out.insert(std::filesystem::path(f.path).stem().string());
        }
        return out;
    };
    const auto barSheets = stems(Inventory::kPlan), detailSheets = stems(InventoryDetail::kPlan);
    EXPECT_EQ(Inventory::kPlan.files.size(), 5u);
    EXPECT_EQ(InventoryDetail::kPlan.files.size(), 14u);

    for (const char* key :
         {"inventory_v06", "arrow_left_v001a002", "arrow_right_v001a002", "invenToggleClosed_v003a001",
          "invenToggleOpen_v003a001", "element_ArmedHighlight_v001a001", "armedItem_bg_v002a001"}) {
        const PlanPicture* p = Inventory::kPlan.picture(key);
        ASSERT_NE(p, nullptr) << key;
        // An empty sheet marks a picture that is a whole file, and then its own key has to be the
        // file's stem.
        EXPECT_TRUE(barSheets.count(p->sheet.empty() ? p->key : p->sheet)) << key;
    }
    EXPECT_EQ(Inventory::kPlan.picture("inventory_v06")->size, (vel::Point{557, 89}));
    for (const auto& it : itemCatalogue()) {
        const PlanPicture* small = Inventory::kPlan.picture(std::string(it.barKey));
        ASSERT_NE(small, nullptr) << it.name;
        EXPECT_TRUE(barSheets.count(small->sheet)) << it.name;
        const PlanPicture* large = InventoryDetail::kPlan.picture(std::string(it.detailKey));
        ASSERT_NE(large, nullptr) << it.name;
        EXPECT_TRUE(detailSheets.count(large->sheet)) << it.name;
        // Place and size are declared twice, in the item table and in the close-up's plan.
        // Changing one without the other fails here.
        EXPECT_EQ(large->pos, (vel::Point{it.detailRect.x, it.detailRect.y})) << it.name;
        EXPECT_EQ(large->size, (vel::Point{it.detailRect.w, it.detailRect.h})) << it.name;
    }
}

}  // namespace
}  // namespace vellorin

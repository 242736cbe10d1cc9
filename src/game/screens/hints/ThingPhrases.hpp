#pragma once
// The words the hints and solutions use for items and for the things in rooms, and what each names.
// A player reads "the harpoon" in a solution and must find those words on the screen: the
// placeholder art adds each phrase to the words of the thing it names where they do not say it
// already (an item's tile in the bar and its close-up, a thing's label in its room), and the media
// tests check every hint and solution text against this table.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin::hints {

struct ThingPhrase {
    std::string_view phrase;  // as the texts say it, without its article ("glowing green triangle")
    std::string_view item;    // the item it names ("item_Poker"), or "" for a thing in a room
    std::string_view room;    // a thing's room, by its plan's name ("ChamberRedSkulls"); "" for an item
    std::string_view key;     // a thing's hotspot ("hit_mirror") or picture ("triangle_red") in that room
    std::string_view state;   // a hotspot's form it names ("closed"), "" for every form
};

std::span<const ThingPhrase> thingPhrases();

// The phrases that name the item, in table order.
std::vector<std::string_view> itemPhrases(std::string_view item);
// The phrases that name the thing of `room` with that hotspot (in that form) or picture key, in
// table order.
std::vector<std::string_view> thingPhrasesOf(std::string_view room, std::string_view key, std::string_view state = "");

// `words` with each phrase it does not carry yet: a phrase that holds all of the words takes their
// place ("apple" and "green apple" read "green apple"), any other follows them ("hooked rod" and
// "harpoon" read "hooked rod, the harpoon"). Words that carry every phrase stay as they are.
std::string withPhrases(std::string words, const std::vector<std::string_view>& phrases);

}  // namespace vellorin::hints

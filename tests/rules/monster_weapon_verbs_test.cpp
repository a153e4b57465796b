// The generated monsters' weapons: a fight's line says what the weapon does
// ("The Ghoul claws you with Claws"), so the verb its category and verb bits
// give must fit the words of its name.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "encounters/combat.h"
#include "encounters/encounters.h"
#include "encounters/monster_tables.h"
#include "items/weapon_tables.h"

namespace {

struct VerbsForWords {
    std::vector<std::string> words;
    std::set<std::string> verbs;
};

// A word matches in its own form or with a plural "s". A name word found
// nowhere here tells nothing and passes.
const std::vector<VerbsForWords> fittingVerbs = {
    {{"claw", "talon"}, {"claws"}},
    {{"bite", "fang", "jaw", "maw", "mandible", "beak"}, {"bites"}},
    {{"fist", "knuckle"}, {"punches", "hits"}},
    {{"club", "cudgel", "maul", "staff", "truncheon", "stick", "pole", "paddle", "shovel", "bottle",
      "sceptre", "bell", "shield", "bash", "pommel", "flail", "boulder"},
     {"wallops", "hits"}},
    {{"blade", "sword", "longsword", "broadsword", "knife", "dagger", "dirk", "stiletto", "rapier",
      "scimitar", "cutlass"},
     {"slashes", "stabs"}},
    {{"axe", "sickle", "razor"}, {"slashes"}},
    {{"spear", "pitchfork", "pick", "halberd", "hook"}, {"stabs", "impales"}},
    {{"horn", "tusk"}, {"impales", "tears"}},
    {{"hoof", "hooves"}, {"kicks"}},
    {{"tentacle", "tail"}, {"lashes"}},
    {{"sting"}, {"stings"}},
    {{"fire", "burn", "acid"}, {"burns"}},
    {{"grasp"}, {"chokes"}},
    {{"wail"}, {"blasts"}},
    {{"touch", "chill", "pebble", "nothing"}, {"hits"}},
};

std::vector<std::string> lowerWords(const std::string& name) {
    std::vector<std::string> words;
    std::istringstream in(name);
    for (std::string word; in >> word;) {
        for (char& c : word) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        words.push_back(word);
    }
    return words;
}

const VerbsForWords* rowFor(const std::string& word) {
    for (const VerbsForWords& row : fittingVerbs) {
        for (const std::string& known : row.words) {
            if (word == known || word == known + "s") {
                return &row;
            }
        }
    }
    return nullptr;
}

TEST(GeneratedMonsterWeapons, EachVerbFitsItsName) {
    ::testing::internal::CaptureStderr();
    loadMonsterFile();
    initMonsterOffsets();
    buildMonsterTable();
    ASSERT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_GT(monsterWeaponCount, 0);

    int named = 0;
    for (int row = 0; row < monsterWeaponCount; ++row) {
        const std::string& name = monsterWeaponTable[row].name;
        const std::string verb = getAttackVerb(row);
        bool known = false;
        for (const std::string& word : lowerWords(name)) {
            const VerbsForWords* fit = rowFor(word);
            if (fit == nullptr) {
                continue;
            }
            known = true;
            EXPECT_EQ(fit->verbs.count(verb), 1u)
                << "\"" << verb << " ... with " << name << "\" (weapon row " << row << ")";
        }
        named += known ? 1 : 0;
    }
    // The table must read most names, or a fault in it would pass them all.
    EXPECT_GT(named, monsterWeaponCount * 9 / 10);
}

} // namespace

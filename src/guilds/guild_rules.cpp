/*
 * Answers the guild-hall questions from the shared tables: which guild row stands at a City cell
 * or Dungeon place, whether a membership or a rivalry bars the player, and whether a join is
 * refused. The other functions change the player record or the global spell tables. They apply the
 * one-time lessons through member pointers, set memberships and ring charges, build guildSpellList
 * for the visited guild and append to knownSpells. Every function that indexes a table by a guild
 * number checks it first and gives a neutral result when it is out of range.
 */
#include "guilds/guild_rules.h"

#include <algorithm>
#include <cstdint>

#include "shell/counts.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// Row 7 of guildTable; the Dungeon opens it for any place id that dungeonHalls does not list.
constexpr std::int32_t chaosGuild = 7;

// Ties a Dungeon place id to the guildTable row of the hall there; guildAt takes the first entry
// whose id matches.
struct DungeonHall {
    std::int32_t placeId;
    std::int32_t guild;
};

// clang-format off
const DungeonHall dungeonHalls[] = {
    {.placeId = 55,  .guild = 0},  {.placeId = 138, .guild = 2},  {.placeId = 181, .guild = 5},  {.placeId = 49,  .guild = 7},
    {.placeId = 51,  .guild = 8},  {.placeId = 50,  .guild = 9},  {.placeId = 42,  .guild = 12}, {.placeId = 41,  .guild = 13},
};
// clang-format on

const char* const ringNames[guildCount] = {
    "Thieves Ring",    "Blue Ring",      "Light Ring",       "Green Ring",   "Red Ring",
    "Dark Ring",       "Star Ring",      "Chaos Ring",       "Law Ring",     "Order Ring",
    "Physicians Ring", "Assassins Ring", "Mercenaries Ring", "Paladins Ring"};

// A valid index into guildTable and the other guildCount-sized arrays.
bool isGuildRow(std::int32_t guild) {
    return guild >= 0 && guild < guildCount;
}

// Only the associate and full values count; any other stored number counts as no membership.
bool isMember(std::int32_t membership) {
    return memberMenuFor(membership) != MemberMenu::none;
}

// One stat step of a lesson: a pointer to an int32 member of PlayerRecord and the amount added to
// it.
struct LessonChange {
    PlayerField<std::int32_t> stat;
    std::int32_t by;
};

// The first change's new value ends the text where the lesson shows it.
struct Lesson {
    // Up to three steps. Entries left out of a lesson's initializer get a null stat, which
    // applyFirstVisitLesson skips.
    LessonChange changes[3];
    bool showsValue;
    const char* text;
};

// Indexed by guild row, 0 to 11. Most rows raise one stat by 1. The Star Wizards row changes three
// stats, the Physicians row two by 3, and the Assassins row adds 30 to stealth.
const Lesson lessons[lessonGuildCount] = {
    {.changes = {{.stat = &PlayerRecord::skill, .by = 1}},
     .showsValue = false,
     .text = "Master Thieves show you techniques@that improve your skill."},
    {.changes = {{.stat = &PlayerRecord::speed, .by = 1}},
     .showsValue = true,
     .text = "A Mage from the Blue Wizards@Guild uses special magic to@"
             "increase your physical speed to "},
    {.changes = {{.stat = &PlayerRecord::wisdom, .by = 1}},
     .showsValue = true,
     .text = "A Mage from the Light Wizards@Guild uses special magic to@increase your wisdom to "},
    {.changes = {{.stat = &PlayerRecord::stamina, .by = 1}},
     .showsValue = true,
     .text =
         "A Mage from the Green Wizards Academy@uses special magic to@increase your stamina to "},
    {.changes = {{.stat = &PlayerRecord::strength, .by = 1}},
     .showsValue = true,
     .text = "A Mage from the Red Wizards University@uses special magic to@"
             "increase your strength to "},
    {.changes = {{.stat = &PlayerRecord::charisma, .by = 1}},
     .showsValue = true,
     .text = "A Mage from the Dark Wizards Guild@uses special magic to increase@your charm to "},
    {.changes = {{.stat = &PlayerRecord::strength, .by = 1},
                 {.stat = &PlayerRecord::maxHitPoints, .by = 5},
                 {.stat = &PlayerRecord::hitPoints, .by = 5}},
     .showsValue = false,
     .text = "An Arch Mage from the Star Wizards@Guild uses special magic to increase@"
             "your hit points and strength."},
    {.changes = {{.stat = &PlayerRecord::charisma, .by = 1}},
     .showsValue = true,
     .text =
         "A Mage from the Wizards of Chaos Guild@uses special magic to increase@your charm to "},
    {.changes = {{.stat = &PlayerRecord::wisdom, .by = 1}},
     .showsValue = true,
     .text = "A Mage from the Wizards of Law Guild@uses special magic to increase@your wisdom to "},
    {.changes = {{.stat = &PlayerRecord::intelligence, .by = 1}},
     .showsValue = true,
     .text = "A Mage from the Guild of Order uses@special magic to increase your@intelligence to "},
    {.changes = {{.stat = &PlayerRecord::hitPoints, .by = 3},
                 {.stat = &PlayerRecord::maxHitPoints, .by = 3}},
     .showsValue = false,
     .text = "A Doctor from the Physicians Guild@teaches you first aid beyond what@"
             "is commonly known. This increases@your hit points."},
    {.changes = {{.stat = &PlayerRecord::stealth, .by = 30}},
     .showsValue = false,
     .text = "A Master Assassin shows you some basic@forms of hiding and quiet approach@"
             "which increase your ability to@surprise attackers."},
};

} // namespace

// The City search keeps scanning after a match, so if two rows shared a cell the later row would
// win; a cell no row matches gives noGuild. In the Dungeon, place 138 gives row 2, and a place id
// not in the list gives row 7.
std::int32_t guildAt(std::int32_t scenario, std::int32_t x, std::int32_t y, std::int32_t placeId) {
    if (scenario == Scenario::city) {
        std::int32_t found = noGuild;
        for (std::int32_t g = 0; g < guildCount; ++g) {
            if (guildTable[g].x == x && guildTable[g].y == y) {
                found = g;
            }
        }
        return found;
    }
    if (scenario == Scenario::dungeon) {
        for (const DungeonHall& hall : dungeonHalls) {
            if (hall.placeId == placeId) {
                return hall.guild;
            }
        }
        return chaosGuild;
    }
    return noGuild;
}

std::int32_t findGuildIndex() {
    return guildAt(player.scenario, player.x, player.y, player.placeId);
}

// The rivalry is read from the member's side: a membership in row r refuses this guild when row r
// names it as enemyGuild. With the table as given, a Thieves member (row 0, enemy 8) is turned
// away at the Wizards of Law.
bool isRefusedAsRival(const std::int32_t (&membership)[guildCount], std::int32_t guild) {
    for (std::int32_t r = 0; r < guildCount; ++r) {
        if (isMember(membership[r]) && guildTable[r].enemyGuild == guild) {
            return true;
        }
    }
    return false;
}

MemberMenu memberMenuFor(std::int32_t membership) {
    if (membership == GuildMembership::full) {
        return MemberMenu::full;
    }
    if (membership == GuildMembership::associate) {
        return MemberMenu::associate;
    }
    return MemberMenu::none;
}

// True if any row, this guild's included, holds full membership.
bool hasFullMembership(const std::int32_t (&membership)[guildCount]) {
    return std::any_of(std::begin(membership), std::end(membership),
                       [](std::int32_t m) { return m == GuildMembership::full; });
}

// Adds each non-null step in order and then builds the text. Example: at the Blue Wizards (row 1),
// a speed of 10 becomes 11 and the text ends in "speed to 11.". A negative row or a row of 12 or
// more changes nothing.
std::string applyFirstVisitLesson(PlayerRecord& r, std::int32_t guild) {
    if (guild < 0 || guild >= lessonGuildCount) {
        return "";
    }
    const Lesson& lesson = lessons[guild];
    for (const LessonChange& change : lesson.changes) {
        if (change.stat != nullptr) {
            r.*change.stat += change.by;
        }
    }
    if (!lesson.showsValue) {
        return lesson.text;
    }
    // The shown value is read after all steps have run, from the first step's stat.
    return lesson.text + std::to_string(r.*lesson.changes[0].stat) + ".";
}

// The checks stop at the first failure, so a level 1 player of any alignment is refused as
// inexperienced. A guild number outside the table gets the same answer.
JoinRefusal joinRefusal(std::int32_t level, std::int32_t alignment, std::int32_t guild) {
    if (!isGuildRow(guild)) {
        return JoinRefusal::inexperienced;
    }
    const GuildRecord& g = guildTable[guild];
    if (level < g.minLevel) {
        return JoinRefusal::inexperienced;
    }
    if (alignment < g.minAlignment) {
        return JoinRefusal::tooDark;
    }
    if (alignment > g.maxAlignment) {
        return JoinRefusal::tooRighteous;
    }
    return JoinRefusal::none;
}

// Demoting every full row first and then setting this row leaves one full membership, even when
// this guild was already full. The ring is charged to maxRingCharges whatever it held before.
void joinInFull(PlayerRecord& r, std::int32_t guild) {
    if (!isGuildRow(guild)) {
        return;
    }
    for (std::int32_t& m : r.guildMembership) {
        if (m == GuildMembership::full) {
            m = GuildMembership::associate;
        }
    }
    r.guildRingCharges = maxRingCharges;
    r.guildMembership[guild] = GuildMembership::full;
}

void joinAsAssociate(PlayerRecord& r, std::int32_t guild) {
    if (isGuildRow(guild)) {
        r.guildMembership[guild] = GuildMembership::associate;
    }
}

// The locker is emptied whatever the guild number, and whether the membership was full or
// associate.
void resignMembership(PlayerRecord& r, std::int32_t guild) {
    if (isGuildRow(guild)) {
        r.guildMembership[guild] = GuildMembership::none;
    }
    std::fill(std::begin(r.guildLocker), std::end(r.guildLocker), 0);
}

std::string ringName(std::int32_t guild) {
    return isGuildRow(guild) ? ringNames[guild] : "Guild Ring";
}

// The room is worked out from the charges clamped to 0..maxRingCharges. With charges at
// maxRingCharges − 10, an answer of 25 buys 10 and an answer of −3 buys 0.
std::int32_t ringChargesToBuy(std::int32_t answer, std::int32_t charges) {
    const std::int32_t room = maxRingCharges - std::clamp(charges, 0, maxRingCharges);
    return std::clamp(answer, 0, room);
}

// The stored count is clamped before the purchase is added, so an out-of-range value comes back
// into range and the total stays within maxRingCharges.
void addRingCharges(PlayerRecord& r, std::int32_t amount) {
    const std::int32_t charges = std::clamp(r.guildRingCharges, 0, maxRingCharges);
    r.guildRingCharges = charges + ringChargesToBuy(amount, charges);
}

std::int32_t buildGuildSpellList(std::int32_t guild) {
    // The list is cleared before the guild check, so an invalid guild leaves it empty and returns
    // 0.
    std::fill(std::begin(guildSpellList), std::end(guildSpellList), GuildSpellOfferRecord{});
    std::int32_t count = 0;
    if (!isGuildRow(guild)) {
        return 0;
    }
    for (std::int32_t i = 0; i < spellCount; ++i) {
        // Entries are added in spellTable order, and each keeps its spellTable row as spellIndex,
        // the number knownSpells stores.
        if (spellTable[i].taughtBy[guild] == 1) {
            guildSpellList[count++] = {spellTable[i].name, i, spellTable[i].price};
        }
    }
    return count;
}

// Example: 12 spells taught give 6, or 5 at the Thieves Guild. Fewer spells than the amount taken
// off give a negative result.
std::int32_t spellListMaximum(std::int32_t guild, std::int32_t spellsTaught) {
    return spellsTaught - (guild == Guild::thieves ? 7 : 6);
}

// Clamped to 0..knownSpellRows (40), so a loaded count that is out of range never indexes past
// knownSpells.
std::int32_t knownSpellRowsInUse(const PlayerRecord& r) {
    return std::clamp<std::int32_t>(r.knownSpellCount, 0, knownSpellRows);
}

bool knowsSpell(const PlayerRecord& r, std::int32_t spellIndex) {
    const std::int32_t rows = knownSpellRowsInUse(r);
    return std::any_of(knownSpells, knownSpells + rows,
                       [&](const KnownSpellRecord& k) { return k.spellIndex == spellIndex; });
}

// The book is full at 35 rows in use, five short of the 40-row table.
bool spellBookHasRoom(const PlayerRecord& r) {
    return knownSpellRowsInUse(r) < savedKnownSpellRows;
}

// Appends just past the rows in use: with 3 rows in use, the spell goes into row 3 and the count
// becomes 4.
bool addKnownSpell(PlayerRecord& r, std::int32_t spellIndex) {
    if (spellIndex < 0 || spellIndex >= spellCount || !spellBookHasRoom(r)) {
        return false;
    }
    const std::int32_t rows = knownSpellRowsInUse(r);
    knownSpells[rows] = {spellIndex, newSpellSkill};
    r.knownSpellCount = rows + 1;
    return true;
}

// The record only bounds the row. The skill itself lives in the global knownSpells table, so the
// record can stay const.
void practiseKnownSpell(const PlayerRecord& r, std::int32_t knownRow) {
    if (knownRow >= 0 && knownRow < knownSpellRowsInUse(r)) {
        addToCount(knownSpells[knownRow].skillPercent, 1);
    }
}

/*
 * Turns the named pieces of one wave into its container and tables. WaveMaker takes the pieces in
 * order: formations and streams become groups of enemies, a twist alters the latest group, and
 * stones and set pieces are written at once. Enemies are written last, since their health and rate
 * of fire depend on how many the wave has and how many of them shoot. All chance comes from one
 * generator seeded by the wave's name, so adding or moving a draw changes what follows in that
 * wave.
 */
#include "levels/wave_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/numbers.h"
#include "levels/flights.h"

namespace levels {
namespace {

/// The ship starts each level with one gun and gathers the rest, so health rises over the waves.
constexpr float FIRST_WAVE_HEALTH = 0.3f;
// The share of the level's shots per second that the first wave fires; it rises to the whole by
// the last wave.
constexpr float FIRST_WAVE_FIRE = 0.6f;
/// Larger waves get frailer enemies and smaller ones tougher, so that all take about as long.
constexpr float USUAL_ENEMY_COUNT = 22;
constexpr float LEADER_HEALTH = 2;
// Measured between the starts of two groups, so a long group can still be arriving when the next
// sets out.
constexpr float SECONDS_BETWEEN_GROUPS = 2.5f;
constexpr float SHORTEST_RELOAD_SECONDS = 1.6f;
constexpr float DIVE_SECONDS = 2.2f;
constexpr int CARRIER_DROP_PERCENT = 100;
constexpr float STONE_LANE_WIDTH = 0.8f;
constexpr float STONE_ROW_HEIGHT = 7.5f;
// Indexed by stone type less one.
constexpr float STONE_HEALTH[] = {0.8f, 1.6f, 3.2f};

// An enemy while the wave is being put together. `group` ties it to the piece that it came from,
// and `fires` stays unset until WriteEnemies decides it.
struct Enemy {
    Flight flight;
    Twist twist;
    int group = 0;
    bool fires = false;

    /// Holds its place and leaves the ship alone.
    bool IsQuiet() const { return !fires && !flight.loops && twist.dive <= 0 && twist.chase <= 0; }
};

/// Two decimals keep the tables readable.
double Rounded(float value) {
    // Rounds as a double because the result goes into JSON: 0.12f widened without rounding would
    // be written as 0.11999999731779099.
    return std::round(static_cast<double>(value) * 100) / 100;
}

// Equal names give equal seeds, so a wave stays the same until it is renamed. "ab" gives 97 * 131
// + 98 = 12805, and long names simply wrap round. The cast gives the same seed whether char is
// signed or not.
std::uint64_t SeedOf(const std::string& name) {
    std::uint64_t seed = 0;
    for (const char letter : name) {
        seed = seed * 131 + static_cast<unsigned char>(letter);
    }
    return seed;
}

/// Adds `more` to what an enemy has already.
void Combine(Twist& twist, const Twist& more) {
    // Factors multiply, so health 2 and 1.5 make 3, and a fire of 0 stays 0 whatever follows. For
    // the look and the times the larger value wins, which lets a set value beat the "none" of -1
    // or 0.
    twist.look = std::max(twist.look, more.look);
    twist.health *= more.health;
    twist.fire *= more.fire;
    twist.haste *= more.haste;
    twist.frost |= more.frost;
    twist.avenges |= more.avenges;
    twist.hovers |= more.hovers;
    twist.shield = std::max(twist.shield, more.shield);
    twist.dive = std::max(twist.dive, more.dive);
    twist.chase = std::max(twist.chase, more.chase);
}

// Good for one wave: Make moves the result out. It keeps references to the library and the
// setting, which must outlive it.
class WaveMaker {
public:
    WaveMaker(const Library& pieces, const WaveSetting& waveSetting)
        : library(pieces), setting(waveSetting), random(SeedOf(setting.name)) {}

    BakedWave Make(const std::vector<std::string>& pieces) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // An entry right after a formation replaces the formation's own, and both names are
            // used up. An entry anywhere else reaches Add, which refuses it.
            const bool entryFollows =
                i + 1 < pieces.size() && library.entries.contains(pieces[i + 1]);
            if (entryFollows && library.formations.contains(pieces[i])) {
                AddFormation(library.formations.at(pieces[i]), pieces[i + 1]);
                ++i;
            } else {
                Add(pieces[i]);
            }
        }
        // A wave of stones or set pieces alone gets no "enemies" part. The check also keeps an
        // empty list from StatisticsOf, which divides by its size.
        if (!enemies.empty()) {
            WriteEnemies();
        }
        return std::move(wave);
    }

private:
    void Add(const std::string& name) {
        if (library.formations.contains(name)) {
            AddFormation(library.formations.at(name), library.formations.at(name).entry);
        } else if (library.streams.contains(name)) {
            AddGroup(FlightsOf(library.streams.at(name)));
        } else if (library.twists.contains(name)) {
            AddTwist(library.twists.at(name));
        } else if (library.stoneFields.contains(name)) {
            AddStones(library.stoneFields.at(name));
        } else if (library.setPieces.contains(name)) {
            AddSetPiece(library.setPieces.at(name));
        } else {
            throw std::invalid_argument(fmt::format("'{}' is unknown or out of place", name));
        }
    }

    void AddFormation(const Formation& formation, const std::string& entry) {
        if (!library.entries.contains(entry)) {
            throw std::invalid_argument(fmt::format("there is no entry '{}'", entry));
        }
        AddGroup(FlightsOf(formation, library.entries.at(entry), random));
    }

    void AddGroup(std::vector<Flight> flights) {
        // Drawn once for the group, so that its shape flips as a whole.
        const bool mirrored = random.Int(0, 2) == 1;
        // Marks where this group begins, for the twists that may follow it.
        groupStart = enemies.size();
        for (Flight& flight : flights) {
            // The third group starts 2 * 2.5 = 5 s after the first, before haste shortens it.
            flight.delay += SECONDS_BETWEEN_GROUPS * static_cast<float>(groups);
            // Shifting the bands lets the same row in successive groups wear different looks.
            flight.band += groups;
            for (Vector2& point : flight.path) {
                point.x = mirrored ? -point.x : point.x;
            }
            enemies.push_back({.flight = std::move(flight), .group = groups});
        }
        ++groups;
    }

    /// A twist changes the group before it.
    void AddTwist(const Twist& twist) {
        if (enemies.empty()) {
            throw std::invalid_argument("a twist must follow a formation or a stream");
        }
        // Several twists in a row all act on the same group and add up. Without `everyone`, a
        // group that has no leaders is left as it was.
        for (std::size_t i = groupStart; i < enemies.size(); ++i) {
            if (twist.everyone || enemies[i].flight.leader) {
                Combine(enemies[i].twist, twist);
            }
        }
    }

    void AddStones(const StoneField& field) {
        // A slanting field starts to one side, so that it crosses the middle of the screen.
        const float x = -std::tan(field.angle * DEG_TO_RAD) * STONE_ROW_HEIGHT;
        wave.container["stones"] = {{"table", setting.name},
                                    {"x", Rounded(x)},
                                    {"y", STONE_ROW_HEIGHT + std::abs(field.angle) / 15},
                                    {"angle", field.angle}};
        float delay = 0;
        for (auto row = field.picture.rbegin(); row != field.picture.rend(); ++row) {
            for (std::size_t lane = 0; lane < row->size(); ++lane) {
                if ((*row)[lane] != '.') {
                    const float offset = lane - (row->size() - 1) / 2.0f;
                    WriteStone((*row)[lane] - '0', offset * STONE_LANE_WIDTH, delay, field.speed);
                }
            }
            // Added for an empty row as well, so a row of dots is a pause. A beat of 0.7 at haste
            // 1.4 lasts 0.5 s.
            delay += field.beat / setting.strength.haste;
        }
    }

    void WriteStone(int type, float x, float delay, float speed) {
        // The clamp protects the array lookup alone. The type is written as given, and CheckWave
        // refuses one outside 1 to 3.
        const float health = Health() * STONE_HEALTH[std::clamp(type, 1, 3) - 1];
        // The game adds three percent for each step of the type, which alone would shower the ship.
        const int dropPercent = RoundToInt(setting.strength.dropPercent) - 2 * type;
        // The small random shifts stay well below the lane width of 0.8, so stones keep to their
        // lanes.
        wave.stones.push_back({{"x", Rounded(x + random.Float(-0.1f, 0.1f))},
                               {"isDrop", true},
                               {"point", 5 * type},
                               {"type", type},
                               {"percentDrop", dropPercent},
                               {"hp", Rounded(std::max(health, 1.0f))},
                               {"speed", Rounded(speed * setting.strength.haste)},
                               {"delayTime", Rounded(delay + random.Float(0, 0.12f))}});
    }

    void AddSetPiece(const SetPiece& piece) {
        for (const auto& [x, y, delay] : piece.places) {
            Json placed{{"template", piece.thing},
                        {"x", Rounded(x)},
                        {"y", Rounded(y)},
                        {"delay", Rounded(delay)},
                        {"endsWave", piece.endsWave}};
            // Without health the key is left out entirely; with it, rounding never brings the hit
            // points below 1.
            if (piece.health > 0) {
                placed["hp"] = std::max(RoundToInt(piece.health * Health()), 1);
            }
            wave.container["placed"].push_back(std::move(placed));
        }
    }

    // The order matters. Guns are given out first, because whether an enemy is quiet depends on
    // them; then the groups that are still quiet up high come down; and the reload is worked out
    // once the number of shooters is final.
    void WriteEnemies() {
        wave.container["enemies"] = {{"table", setting.name}, {"randomTimeShot", 0.4}};
        float shooters = 0;
        for (Enemy& enemy : enemies) {
            // Leaders and enemies with a fire twist above 1 are armed without a draw; the others
            // are armed by chance. CanFire has the last word over all of them.
            const bool armed = enemy.flight.leader || enemy.twist.fire > 1 ||
                               random.Float(0, 1) < setting.strength.shooterShare;
            enemy.fires = armed && CanFire(enemy);
            shooters += enemy.fires ? 1 : 0;
        }
        // A quiet enemy up high gets a gun, which points the player to it. The wave's fire is
        // shared among its shooters, so the wave fires no more for it. One that must not fire comes
        // down.
        for (Enemy& enemy : enemies) {
            if (enemy.IsQuiet() && IsHigh(enemy) && CanFire(enemy)) {
                enemy.fires = true;
                ++shooters;
            }
        }
        // What is still quiet and high here is an enemy that CanFire rejects.
        for (int group = 0; group < groups; ++group) {
            BringQuietPlacesDown(group);
        }
        const float shotsPerSecond =
            setting.strength.shotsPerSecond * Lerp(FIRST_WAVE_FIRE, 1, Progress());
        // The time between one enemy's shots that gives the wave its total rate: 6 shooters at 2
        // shots per second fire every 3 s each. Any shooter has passed CanFire, so the rate is
        // above 0 when it divides.
        const float reload = shooters > 0 ? shooters / shotsPerSecond : 0;
        const int carrier = random.Int(0, static_cast<int>(enemies.size()));
        // Both tables are filled in step, because an enemy is the same row in each.
        for (int i = 0; i < std::ssize(enemies); ++i) {
            wave.enemies.push_back(StatisticsOf(enemies[i], reload, i == carrier));
            wave.paths.push_back(PathOf(enemies[i]));
        }
    }

    bool CanFire(const Enemy& enemy) const {
        return enemy.twist.fire > 0 && setting.strength.shotsPerSecond > 0;
    }

    static bool IsHigh(const Enemy& enemy) {
        return enemy.flight.path.back().y > HIGHEST_QUIET_PLACE;
    }

    /// Lowers a group, shape and all, until its quiet enemies hold places where they are seen.
    void BringQuietPlacesDown(int group) {
        // Starting at 0 means that a group is never raised. If its quiet enemies are 0.5 and 1.2
        // too high, the group drops by 1.2, entry paths included, so the shape survives.
        float excess = 0;
        for (const Enemy& enemy : enemies) {
            if (enemy.group == group && enemy.IsQuiet()) {
                excess = std::max(excess, enemy.flight.path.back().y - HIGHEST_QUIET_PLACE);
            }
        }
        for (Enemy& enemy : enemies) {
            if (enemy.group != group) {
                continue;
            }
            for (Vector2& point : enemy.flight.path) {
                point.y -= excess;
            }
        }
    }

    Json StatisticsOf(const Enemy& enemy, float waveReload, bool carriesPickup) {
        const Twist& twist = enemy.twist;
        // With 22 enemies this is 1; with 88 it is the root of a quarter, so each has half the
        // health.
        const float crowd = std::sqrt(USUAL_ENEMY_COUNT / static_cast<float>(enemies.size()));
        // A leader with a health twist of 1.5 ranks 3 and is worth 30 points; a plain enemy ranks
        // 1 and is worth 10.
        const float rank = (enemy.flight.leader ? LEADER_HEALTH : 1) * twist.health;
        // A fire twist of 2 halves the time between shots, but one below 1 does not lengthen it.
        // The inner maximum also avoids dividing by 0 for enemies that must not fire. The outer
        // one means that a lone shooter cannot make up the wave's whole rate.
        const float reload =
            std::max(waveReload / std::max(twist.fire, 1.0f), SHORTEST_RELOAD_SECONDS);
        const int dropPercent =
            carriesPickup ? CARRIER_DROP_PERCENT : RoundToInt(setting.strength.dropPercent);
        // A braced list is evaluated from left to right, which fixes the order of the random
        // draws. Moving a line that draws changes the baked values.
        Json row{{"Hp", std::max(RoundToInt(Health() * crowd * rank), 1)},
                 {"point", std::max(RoundToInt(rank * 2), 1) * 5},
                 {"isDrop", true},
                 {"percentDrop", dropPercent},
                 {"isFire", enemy.fires},
                 {"isLoop", enemy.fires},
                 {"timeLoop", Rounded(reload)},
                 {"delayStartFire", Rounded(1 + random.Float(0, reload))},
                 {"speedBullet", Rounded(setting.strength.shotSpeed * random.Float(0.9f, 1.1f))},
                 {"typeEnemy", LookOf(enemy)}};
        // These keys are added only when they apply, since CheckEnemy takes their presence, not
        // their value, as the sign of frost or a shield. An enemy given both by its twists is
        // refused there.
        if (twist.frost) {
            row["isFrozenAttack"] = true;
        }
        if (twist.shield > 0) {
            row["isShield"] = true;
            row["timeDelayShield"] = Rounded(twist.shield * random.Float(0.85f, 1.15f));
        }
        return row;
    }

    Json PathOf(const Enemy& enemy) {
        const Flight& flight = enemy.flight;
        const Twist& twist = enemy.twist;
        // Speeds up the whole flight: a level haste of 1.2 and a twist of 1.25 make 1.5, so 3 s of
        // path take 2 s. The delay shrinks equally, which keeps the spacing in an evenly hastened
        // group. The dive below follows the level's haste alone.
        const float haste = setting.strength.haste * twist.haste;
        Json row{{"isCuver", flight.curved},
                 {"loopPath", flight.loops},
                 {"delayTimeStart", Rounded(flight.delay / haste)},
                 {"durationMove", Rounded(flight.seconds / haste)},
                 {"hitToFly", twist.avenges},
                 {"durationHit", Rounded(DIVE_SECONDS / setting.strength.haste)},
                 {"jumpToChar", twist.dive > 0},
                 {"delayJump", Rounded(twist.dive * random.Float(0.5f, 1.5f))},
                 {"moveToChar", twist.chase > 0},
                 {"durationMoveToChar", Rounded(twist.chase * random.Float(1, 1.4f))},
                 {"newType", twist.hovers},
                 {"totalPaths", flight.path.size()}};
        // Points are stored as numbered keys beside totalPaths, the layout that PointsOf reads.
        for (std::size_t i = 0; i < flight.path.size(); ++i) {
            row[fmt::format("x{}", i)] = Rounded(flight.path[i].x);
            row[fmt::format("y{}", i)] = Rounded(flight.path[i].y);
        }
        return row;
    }

    /// Leaders wear one of the level's looks and the bands take turns with the others.
    int LookOf(const Enemy& enemy) const {
        if (enemy.twist.look >= 0) {
            return enemy.twist.look;
        }
        const auto count = static_cast<int>(setting.looks.size());
        // With 4 looks in wave 2, leaders wear index 2, and bands 0, 1 and 2 wear 3, 0 and 1
        // before it starts over. The offset of at least 1 keeps bands off the leaders' look,
        // unless there is just one look. The list must not be empty.
        const int offset = enemy.flight.leader ? 0 : 1 + enemy.flight.band % std::max(count - 1, 1);
        return setting.looks[(setting.number + offset) % count];
    }

    // Runs from 0 in the first wave to 1 in the last. Wave 3 of 5 gives 0.5, so health stands at
    // 0.65 of the level's and fire at 0.8.
    float Progress() const {
        return InverseLerp(1, static_cast<float>(setting.waveCount),
                           static_cast<float>(setting.number));
    }
    float Health() const {
        return setting.strength.health * Lerp(FIRST_WAVE_HEALTH, 1, Progress());
    }

    const Library& library;
    // Must stay ahead of `random`, which is seeded from its name when the members are set up in
    // this order.
    const WaveSetting& setting;
    RandomSource random;
    BakedWave wave;
    std::vector<Enemy> enemies;
    std::size_t groupStart = 0;
    // Groups so far, which is also the number that the next one gets.
    int groups = 0;
};

}  // namespace

BakedWave MakeWave(const Library& library, const std::vector<std::string>& pieces,
                   const WaveSetting& setting) {
    // A new maker for each wave, so no random state carries over and a wave does not depend on
    // those made before it.
    return WaveMaker(library, setting).Make(pieces);
}

}  // namespace levels

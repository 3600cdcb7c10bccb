// The pieces that waves are made of, as read from data/levels/library/. Each struct's fields are
// the fields of its JSON file; docs/content.md explains them. Lengths are world units.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace levels {

using Point = std::array<float, 2>;

/// Places on a circle, an arc or, when the radius grows, a spiral.
struct Ring {
    Point centre{};
    float radius = 1;
    float growth = 0;
    int count = 1;
    float from = 0;
    float sweep = 360;
    /// Every so many is a leader; 0 for none.
    int leaders = 0;
};

/// Enemies that fly in and hold a shape.
struct Formation {
    /// 'o' is an enemy, 'X' a leader and '.' nothing. Two columns make one enemy's width.
    std::vector<std::string> picture;
    std::vector<Ring> rings;
    Point centre{0, 3.1f};
    std::string entry;
};

/// The way that a formation's enemies take to their places.
struct Entry {
    /// Written for an enemy that comes from the right.
    std::vector<Point> via;
    /// Makes each x an offset from the enemy's own place.
    bool relative = false;
    /// "own", "opposite", "alternate" or "one".
    std::string side = "own";
    /// "listed", "front", "across", "inside", "outside" or "shuffled".
    std::string order = "front";
    float gap = 0.12f;
    float speed = 5;
    bool curved = true;
};

/// Enemies that follow each other through the screen again and again.
struct Stream {
    std::vector<Point> path;
    int count = 10;
    /// Adds as many again on the mirrored path.
    bool mirrored = false;
    /// Repeats the stream at each of these x offsets.
    std::vector<float> lanes{0};
    float gap = 0.35f;
    float speed = 3;
    bool curved = true;
    int leaders = 5;
};

struct StoneField {
    /// A digit is a stone of that type. The bottom row falls first.
    std::vector<std::string> picture;
    float beat = 0.7f;
    float speed = 3;
    float angle = 0;
};

/// A change to some of a wave's enemies.
struct Twist {
    /// Otherwise only the leaders.
    bool everyone = false;
    int look = -1;
    float health = 1;
    float fire = 1;
    float haste = 1;
    bool frost = false;
    bool avenges = false;
    bool hovers = false;
    /// All in seconds; 0 for never.
    float shield = 0;
    float dive = 0;
    float chase = 0;
};

/// Hand-built things that join a wave: mini bosses, eggs, bombs, traps.
struct SetPiece {
    std::string thing;
    /// x, y and the delay.
    std::vector<std::array<float, 3>> places;
    /// In ordinary enemies' worth; 0 for something that cannot be shot.
    float health = 0;
    bool endsWave = false;
};

/// How hard a level is. Between two rows of the curve the values are blended.
struct Strength {
    float level = 1;
    float health = 1;
    float shotsPerSecond = 0;
    float shotSpeed = 3;
    float shooterShare = 0;
    float haste = 1;
    float dropPercent = 0;
};

template <class Piece>
using Shelf = std::map<std::string, Piece>;

struct Library {
    /// Throws, naming the file and the piece, for anything unknown or malformed.
    static Library Load(const std::string& folder);

    Strength StrengthAt(int level) const;

    Shelf<Formation> formations;
    Shelf<Entry> entries;
    Shelf<Stream> streams;
    Shelf<StoneField> stoneFields;
    Shelf<Twist> twists;
    Shelf<SetPiece> setPieces;
    /// In order of level.
    std::vector<Strength> curve;
};

std::string ReadFile(const std::string& path);

}  // namespace levels

// The "parts" of a boss's file: its pictures, how they hang together and how they idle.
#include <algorithm>

#include "enemies/bosses/boss_wreck.h"
#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/loading/boss_layout.h"
#include "enemies/bosses/part_motion.h"
#include "enemies/modular/zel_anim_steps.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// Room for a part's flash and lights before the next part.
constexpr int ORDERS_PER_PART = 3;

/// Where a part stands on the boss at rest, and what it is to hang from.
struct Placing {
    SceneObject* mount;
    // Measured from the boss, not from the parent; Hang turns it into the parent's terms.
    Vector2 position;
    float angle;
    std::string parentName;
    // Kept as text because the entry's reader is gone by the time Hang may have to report a bad
    // parent.
    std::string where;
};

void ReadSwing(FieldReader& fields, std::string_view key, BossIdleMotion::Swing& swing) {
    // Starts from the present values, so a swing that the file leaves out stays as it was. The
    // pair is the amount, then the period in seconds.
    Vector2 pair{swing.amount, swing.seconds};
    fields.Read(key, pair);
    if (pair.y <= 0) {
        fields.Refuse(key, "needs a period above 0");
    }
    swing = {pair.x, pair.y};
}

// Builds two levels, "idle" for the swings and "frame" inside it for the spin, so that a spinning
// part does not turn the directions in which it sways and bobs. Returns the inner one, under which
// the part's art and modules hang.
SceneObject& AddMotion(SceneObject& parent, FieldReader& fields) {
    auto& idle = parent.AddChild("idle").Add<BossIdleMotion>();
    ReadSwing(fields, "sway", idle.sway);
    ReadSwing(fields, "bob", idle.bob);
    ReadSwing(fields, "drift", idle.drift);
    ReadSwing(fields, "pulse", idle.pulse);
    ReadSwing(fields, "flap", idle.flap);
    fields.Read("lag", idle.lag);
    SceneObject& frame = idle.Object().AddChild("frame");
    if (fields.Find("spin")) {
        fields.Read("spin", frame.Add<tazo_rotate>().rotate_z);
    }
    return frame;
}

// Reads a circle as [radius, x, y] or a box as [width, height, x, y]; the offsets may be left out.
// Without either, the part keeps no shape and "absorbs" is not read.
void AddShape(BossPart& part, FieldReader& fields) {
    const auto circles = ReadRows(fields, "circle", 1, 3);
    const auto boxes = ReadRows(fields, "box", 2, 4);
    // Adding both counts also catches two circles or two boxes.
    if (circles.size() + boxes.size() > 1) {
        fields.Refuse("box", "a part has one shape at most");
    }
    if (circles.empty() && boxes.empty()) {
        return;
    }
    const std::vector<float>& row = circles.empty() ? boxes.front() : circles.front();
    // The second number is a height for a box but an offset for a circle, where 0 or less is fine.
    if (row[0] <= 0 || (circles.empty() && row[1] <= 0)) {
        fields.Refuse(circles.empty() ? "box" : "circle", "needs a size above 0");
    }
    part.shape = &part.art->AddChild("shape").Add<Collider>(
        circles.empty() ? Shape::Box({row[0], row[1]}, {row[2], row[3]})
                        : Shape::Circle(row[0], {row[1], row[2]}));
    fields.Read("absorbs", part.absorbs);
}

void Dress(const BossBuild& boss, BossPart& part, FieldReader& fields) {
    part.picture = &part.art->AddChild("picture").Add<SpriteRenderer>(part.sprite);
    part.picture->orderOffset = part.order;
    for (const std::vector<float>& light : ReadRows(fields, "lights", 3, 3)) {
        // The picture takes the part's order and the module's flash the next one, which leaves the
        // third to the lights.
        BossLayout::AddLight(*part.art, {light[0], light[1]}, light[2], boss.light, part.order + 2);
    }
    for (const std::vector<float>& engine : ReadRows(fields, "engines", 3, 3)) {
        BossLayout::AddEngine(*part.art, {engine[0], engine[1]}, engine[2]);
    }
}

// Builds a chain in which each level has one mover: mount holds the resting place and aim, pose is
// what clips move, tremble is what the shaker moves, then come idle, frame and art. Putting two
// movers on one level would let one overwrite the other. The part comes in by value, so each copy
// collects its own pointers.
SceneObject& AddCopy(BossBuild& boss, BossPart part, FieldReader& fields) {
    SceneObject& mount = boss.rig.AddChild(part.id.Unique());
    if (fields.Find("aims")) {
        mount.Add<BossMinimove>().maxTurn = ReadPositive(fields, "aims", 0);
    }
    part.pose = &mount.AddChild("pose");
    part.tremble = &part.pose->AddChild("tremble");
    part.shaker = &mount.AddInactiveChild("shaker");
    auto& shake = part.shaker->Add<ZelAnimShake>();
    shake.target = part.tremble;
    shake.distance = 0.03f;
    part.frame = &AddMotion(*part.tremble, fields);
    part.art = &part.frame->AddChild("art");
    part.weapons = &part.art->AddChild("weapons");
    // Stands beside the chain and not under the art, which it is given as the part to break off.
    part.breakaway = &mount.AddInactiveChild("breakaway");
    Dress(boss, part, fields);
    AddShape(part, fields);
    boss.parts.push_back(std::move(part));
    return mount;
}

void ReadPart(BossBuild& boss, FieldReader& fields, std::vector<Placing>& placings) {
    BossPart part;
    part.id.name = fields.RequireText("name");
    // Runs before this entry's own copies are added, so copies may share the name while two
    // entries may not.
    for (const BossPart& other : boss.parts) {
        if (other.id.name == part.id.name) {
            fields.Refuse("name", "is used twice");
        }
    }
    std::string sprite = part.id.name;
    std::string parent = part.id.name == "body" ? "" : "body";
    bool mirror = false;
    fields.Read("sprite", sprite);
    fields.Read("parent", parent);
    fields.Read("mirror", mirror);
    fields.Read("breaks", part.breaks);
    part.sprite = boss.SpriteName(fields, "sprite", sprite);
    part.damageMult = ReadPositive(fields, "damage", 1);
    // Counts all copies made so far. After a lone body at 0, both halves of a mirrored pair get 3,
    // and the next entry gets 9.
    part.order = static_cast<int>(boss.parts.size()) * ORDERS_PER_PART;

    auto spots = ReadRows(fields, "at", 2, 3);
    // An entry without "at" still yields one part, at the boss's origin.
    spots.resize(std::max<std::size_t>(spots.size(), 1), {0, 0, 0});
    for (const std::vector<float>& spot : spots) {
        // The number runs on over spots and sides, so each copy has its own. Mirroring negates x
        // and the angle: [1.5, 0, 20] also gives a copy at [-1.5, 0, -20].
        for (int copy = 0; copy < (mirror ? 2 : 1); ++copy, ++part.id.number) {
            part.id.mirrored = copy == 1;
            const float side = part.id.mirrored ? -1 : 1;
            SceneObject& mount = AddCopy(boss, part, fields);
            // AddCopy has just pushed one part, so placings and boss.parts keep the same indexes;
            // ParentOf and Hang rely on it.
            placings.push_back({&mount,
                                {spot[0] * side, spot[1]},
                                spot[2] * side,
                                parent,
                                fields.PlaceOf("parent")});
        }
    }
}

/// The nearest of the copies, so that each of a pair hangs from its own side.
int ParentOf(const BossBuild& boss, const std::vector<Placing>& placings, const Placing& child) {
    // Stays -1 when no part bears the name, and the first of two equally near copies wins. For a
    // gun at x = -2 and arms at 1.5 and -1.5, the distances are 3.5 and 0.5, so it hangs from the
    // left arm.
    int nearest = -1;
    const auto distanceTo = [&](int i) { return Distance(placings[i].position, child.position); };
    for (int i = 0; i < std::ssize(placings); ++i) {
        if (boss.parts[i].id.IsSelectedBy(child.parentName) &&
            (nearest < 0 || distanceTo(i) < distanceTo(nearest))) {
            nearest = i;
        }
    }
    return nearest;
}

void Hang(BossBuild& boss, const std::vector<Placing>& placings, int index) {
    BossPart& part = boss.parts[index];
    const Placing& own = placings[index];
    Placing carrier{nullptr, {0, 0}, 0, "", ""};
    if (!own.parentName.empty()) {
        const int parent = ParentOf(boss, placings, own);
        // A parent that already rides on this part would close a circle, so it is refused before
        // the link is made.
        if (parent < 0 || boss.parts[parent].IsCarriedBy(part)) {
            throw std::invalid_argument(own.where + ": must name another part, with no circle");
        }
        // Points into boss.parts, which must not grow from here on, or the pointer would dangle.
        part.parent = &boss.parts[parent];
        carrier = placings[parent];
        own.mount->SetParent(part.parent->art, Keep::Local);
    }
    const float side = part.parent && part.parent->id.mirrored ? -1 : 1;
    // Takes the step from carrier to part, undoes the carrier's turn and then its mirroring. From
    // a mirrored carrier at x = -1.5 to a gun at -2 the step is -0.5; stored as 0.5, it becomes
    // -0.5 again under the carrier's flipped scale.
    const Vector2 offset = Rotated(own.position - carrier.position, -carrier.angle);
    own.mount->SetLocalPosition({offset.x * side, offset.y});
    own.mount->SetLocalAngle((own.angle - carrier.angle) * side);
    // Scales multiply down the chain. A mirrored part on a mirrored carrier therefore takes 1, and
    // an unmirrored one takes -1 to turn back.
    own.mount->SetLocalScale({part.id.mirrored ? -side : side, 1});
}

}  // namespace

void AddBossParts(BossBuild& boss, FieldReader& file) {
    std::vector<Placing> placings;
    ForEachEntry(file, "parts", [&](FieldReader& fields) { ReadPart(boss, fields, placings); });
    if (std::ranges::none_of(boss.parts, &BossPart::shape)) {
        file.Refuse("parts", "none has a shape, so the boss could never be hit");
    }
    // A second pass, once all parts exist, so an entry may name a parent that comes later in the
    // file.
    for (int index = 0; index < std::ssize(placings); ++index) {
        Hang(boss, placings, index);
    }
    for (const BossPart& part : boss.parts) {
        auto& breakaway = part.breakaway->Add<BossBreakaway>();
        breakaway.part = part.art;
        for (const BossPart& other : boss.parts) {
            // Asks who rides on whom, so it has to wait until the last part has been hung.
            if (other.IsCarriedBy(part)) {
                breakaway.pictures.emplace_back(other.picture);
            }
        }
    }
}

/*
 * Builds a wheel in three steps: a mount, faces inside it, then the fittings. The fittings take
 * the children the mount has at that moment as its faces and pass them to a component on the
 * pointer, which follows their angles on late frames. Nothing here turns a face.
 */
#include "engine/math/numbers.h"
#include "engine/scene/time.h"
#include "rewards/spin/wheel_parts.h"

namespace {

constexpr float MOUNT_SIZE = 600;

class PointerFlick final : public Component {
public:
    PointerFlick(std::vector<Ref<SceneObject>> wheelFaces, float degrees)
        : faces(std::move(wheelFaces)), pegDegrees(degrees) {}

    void OnLateFrame() override {
        constexpr float FLICK_DEGREES = 24;
        constexpr float RETURN_SPEED = 200;
        // From 24 degrees at 200 a second, the pointer is back at rest after 0.12 seconds unless
        // another peg knocks it first.
        float angle = MoveTowards(Object().LocalAngle(), 0, RETURN_SPEED * Time::RealDelta());
        for (const Ref<SceneObject>& face : faces) {
            // The peg changes halfway between two: with 45 degrees between pegs, 22 gives peg 0
            // and 23 gives peg 1.
            const int peg = RoundToInt(face->LocalAngle() / pegDegrees);
            // The active test comes first, so a face that is switched off cannot overwrite
            // lastPeg.
            if (face->IsActiveSelf() && std::exchange(lastPeg, peg) != peg) {
                angle = FLICK_DEGREES;
            }
        }
        Object().SetLocalAngle(angle);
    }

private:
    std::vector<Ref<SceneObject>> faces;
    float pegDegrees;
    int lastPeg = 0;
};

}  // namespace

SceneObject& AddWheelMount(SceneObject& parent, float offsetFromTop, float scale) {
    SceneObject& mount =
        Kit::AddBox(parent, "wheel", Spot::Top(0, offsetFromTop, MOUNT_SIZE, MOUNT_SIZE));
    mount.SetLocalScale(scale);
    return mount;
}

SceneObject& AddWheelFace(SceneObject& mount, std::string_view name, Sprite face) {
    const Spot spot = Spot::Sized(WHEEL_FACE_SIZE, WHEEL_FACE_SIZE);
    return Kit::AddPicture(mount, name, spot, std::move(face)).Object();
}

void AddWheelFittings(SceneObject& mount, float pegDegrees) {
    // Taken before the rim, hub and pointer become children too, or they would count as faces.
    const std::vector<Ref<SceneObject>> faces(mount.Children().begin(), mount.Children().end());
    Kit::AddPicture(mount, "rim", Spot::Fill(), "wheel/rim");
    Kit::AddPicture(mount, "hub", Spot::Sized(116, 116), "wheel/hub");
    Kit::AddPicture(mount, "pointer", Spot::Top(0, 12, 60, 83), "wheel/pointer")
        .Object()
        .Add<PointerFlick>(faces, pegDegrees);
}

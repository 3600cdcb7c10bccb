// One player's row in a match: ship, lives, wave and seconds in it, and the name or what became
// of the player.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class Image;
class ImageChange;
class Text;
struct PvPPlayerData;

class PVPPlayerInGame final : public Component {
public:
    /// Four pictures a ship type, one a skin.
    Ref<ImageChange> imgChange;
    Ref<Image> shipIcon;
    std::vector<Ref<SceneObject>> lifes;
    Ref<Text> wave;
    Ref<Text> waveTime;
    Ref<Text> watingText;
    Ref<Text> nickname;

    void OnCreate() override;
    /// With no record, the seat is empty.
    void SetData(const PvPPlayerData* playerData, bool isGameStarted);
    static int GetShipIndex(int ownedShip, int shipSkill) { return shipSkill + ownedShip * 4 - 4; }
    Vector2 Position() const;

private:
    /// What the row was last filled from; it is filled again only when that shows differently.
    struct Shown;
    std::shared_ptr<Shown> shown;
};

// One player's row in a match: ship, lives, wave and seconds in it, and the name or what became
// of the player.
#pragma once

#include <string>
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
    /// What the row was last filled from, the fields it shows and nothing else, kept in the row
    /// itself: it is filled again only when that shows differently, and a row that shows the
    /// same touches nothing beyond itself.
    struct Shown {
        bool filled = false;
        bool isGameStarted = false;
        bool hasRecord = false;
        bool isDefeat = false;
        int wave = 0;
        int waveTime = 0;
        int ownedShip = 0;
        int shipSkill = 0;
        int life = 0;
        std::string name;

        /// Which parts of the row a fill from the record shows anew.
        struct Parts {
            bool whole, wave, waveTime, name, ship, lives;
        };

        bool Same(const PvPPlayerData* playerData, bool started) const;
        Parts ChangedTo(const PvPPlayerData* playerData, bool started) const;
        void Take(const PvPPlayerData* playerData, bool started);
    };
    Shown shown;
};

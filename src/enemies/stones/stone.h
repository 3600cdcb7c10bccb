// A falling stone. It is a target like an `Enemy`, but is not one and does not count toward its
// wave. A creature is a stone that is placed by hand, flinches when hit and is never pooled.
#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class HitFlash;
class SpriteRenderer;
class VornShotCtrl;

class Stone : public Component {
public:
    static constexpr int TYPE_COUNT = 3;

    float hp = 0;
    float speed = 0;
    bool dropBonus = false;
    int percentBonus = 0;
    int pointForDie = 0;
    /// It is a creature.
    bool chicken = false;

    // By type, and absent on a stone that has only one look.
    Ref<SpriteRenderer> mSpriteRenderer;
    std::array<Sprite, 2 * TYPE_COUNT> sprites;
    std::array<Ref<Collider>, TYPE_COUNT> bCol2D;
    std::array<Ref<SceneObject>, TYPE_COUNT> effectSub;
    /// Its burst. Only what it fires at once gets out before the stone is gone.
    Ref<VornShotCtrl> fireSpecial;

    /// `type` is 1 to 3. `isDrop` has no effect: the roll alone decides.
    void SetInfo(int type, float hitPoints, float fallSpeed, bool isDrop, int percentDrop,
                 int point);
    void UpHp(int hpUp) { hp += static_cast<float>(hpUp); }
    void TakeDamageByLaser(float dmg);
    /// Answers the hit points left.
    float TakeDame(int dame);
    /// Takes it out of play.
    virtual void Destroy();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    /// A laser's kill drops by the enemies' rule, and never a super power.
    enum class Killer { Impact, Laser };

    void Init();
    void StartAnim();
    void ShowType(int type);
    void HitByBullet(SceneObject& object);
    void Hurt(float damage);
    void Wobble();
    void Die(Killer killer);
    void Drop(Killer killer);
    void Explode(Killer killer);
    void Burst();

    Ref<HitFlash> flash;
    float maxFireSpecial = 0;
    bool checkTake = false;
    bool isRemoved = false;
};

class StoneElectric final : public Stone {
public:
    Ref<SceneObject> electronic;
};

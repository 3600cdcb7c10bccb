// A falling stone. It is a target like an `Enemy`, but is not one and does not count toward its
// wave.
#pragma once

#include "engine/scene/component.h"

class Stone : public Component {
public:
    /// `isDrop` has no effect: the roll alone decides.
    void SetInfo(int type, float hitPoints, float fallSpeed, bool isDrop, int percentDrop,
                 int point);
    void UpHp(int hpUp);
    void TakeDamageByLaser(float dmg);
    /// Answers the hit points left.
    float TakeDame(int dame);
    /// Takes it out of play.
    virtual void Destroy();
};

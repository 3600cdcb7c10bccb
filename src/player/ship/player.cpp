#include "player/ship/player.h"

#include "engine/scene/scenes.h"

Ref<Player> Player::Instance() {
    if (!mInstance) {
        mInstance = Scenes::FindFirst<Player>();
    }
    return mInstance;
}

// PENDING
bool Player::IsFirstToutorial() {
    return false;
}

// PENDING
void Player::PassFirstToutorial() {}

// PENDING
bool Player::IsDeath() const {
    return false;
}

// PENDING
int Player::GetPower() const {
    return 0;
}

// PENDING
int Player::GetTypeShip() const {
    return 0;
}

// PENDING
void Player::ChangePlayer(int) {}

// PENDING
void Player::SetShip(int, int) {}

// PENDING
void Player::SuperPower() {}

// PENDING
void Player::Invisiable() {}

// PENDING
void Player::Relife() {}

// PENDING
void Player::SpawEffectTakeBonus() {}

// The card screen: ten cards that show their levels, and the details of the one that is selected.
#pragma once

#include <vector>

#include "core/singletons/singleton.h"

class ImageChange;

class CardManager final : public Singleton<CardManager> {
public:
    // All by card.
    std::vector<Ref<SceneObject>> listCard;
    std::vector<Ref<ImageChange>> changeList;
    std::vector<Ref<SceneObject>> listSelect;

    /// Brings the pictures and the offers up to the stored levels.
    void UpdateColor();
    void OnLickCard(int index);
    void DeactiveAll();

    void OnCreate() override;
};

/// Told when the player has come far enough to be introduced to cards. There is no introduction.
class CardStart final : public Singleton<CardStart> {
public:
    void ActiveCard() {}
};

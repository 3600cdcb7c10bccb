/*
 * Turns a row's place into one index that picks both its card and its icon, so the two sprite
 * arrays must keep the same order.
 */
#include "pvp/ranking/base_rank_item.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

int BaseRankItem::KindOf(int rank) {
    // Places 1, 2 and 3 give 0, 1 and 2; place 4, 50, 0 or a negative one gives 3, so the result
    // is a valid index for every input.
    return rank >= 1 && rank <= KINDS - 1 ? rank - 1 : KINDS - 1;
}

void BaseRankItem::SetData(const UserBase& /*data*/, const RewardInfo& /*rewardInfos*/, int _rank) {
    ChangeBackground(_rank);
    ChangeTopIcon(_rank);
    if (rank) {
        // The label `rank` stays hidden for places 1 to 3, though its text is set all the same.
        rank->Object().SetActive(_rank > KINDS - 1);
        rank->SetText(std::to_string(_rank));
    }
}

void BaseRankItem::ChangeBackground(int rank) {
    const Sprite& card = backgrounds[KindOf(rank)];
    if (background) {
        background->sprite = card;
    }
    for (const Ref<Image>& image : backgroundList) {
        if (image) {
            image->sprite = card;
        }
    }
}

void BaseRankItem::ChangeTopIcon(int rank) {
    if (topIcon) {
        topIcon->sprite = topIcons[KindOf(rank)];
    }
}

BaseRankItem& BaseRankItem::Clone(std::string_view name) {
    SceneObject* parent = Object().Parent();
    SceneObject& row = parent ? parent->AddChild(name) : SceneObject::Create(name);
    return row.Add<BaseRankItem>();
}

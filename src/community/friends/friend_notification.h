// A small badge: the number of waiting friend requests, or "!" for something new in a view.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;
class Text;

class FriendNotification final : public Component {
public:
    /// Shows the count of waiting friend requests.
    bool isFriendNotification = true;
    Ref<Text> number;
    Ref<Image> backgroundImg;
    Ref<Animator> animator;

    void Noti();
    void Hide();
    bool IsShown() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount(int count);
};

// One row of the event's leaderboard, or the player's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "rewards/events/event_info.h"

class Image;
class Text;

class TopEvent final : public Component {
public:
    static constexpr int OWN_ROW = 60;

    /// An index into `GAMESTATE::EV`, or `OWN_ROW`.
    int top = 0;
    Ref<Image> Avatar;
    Ref<Text> Name;
    Ref<Text> Level;
    Ref<Text> Acoin;

    /// The social service's path to a user's picture.
    static std::string Getpicture(std::string_view id, std::optional<int> width = {},
                                  std::optional<int> height = {}, std::string_view type = {},
                                  bool onlyURL = false);

    void OnEnable() override;

private:
    void Show(const EventGame& Infor);
};

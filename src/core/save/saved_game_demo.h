// Lets a developer try a cloud store without the real screens: it sends a record when it starts,
// and offers a social restore from any control bound to it.
#pragma once

#include "engine/scene/component.h"

class SavedGameDemo final : public Component {
public:
    void OnFirstFrame() override;
    void OnFacebookLoginSuccessEventCallback();
};

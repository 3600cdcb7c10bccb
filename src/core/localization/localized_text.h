// Keeps the text on its object showing a key's text in the current language.
#pragma once

#include <optional>
#include <string>

#include "core/localization/localization_key.h"
#include "engine/scene/component.h"

namespace Localization {

class LocalizedText final : public Component {
public:
    std::string key;
    /// For the places {0} and {1}.
    std::string replaceValue;
    std::string replaceValue2;

    explicit LocalizedText(TextKey textKey, std::string value = {}, std::string value2 = {});

    /// Call it after changing the fields.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The language that the text was last written in.
    std::optional<int> shownLanguage;
};

}  // namespace Localization

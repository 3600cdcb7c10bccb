// Lays a result dialog out from the top down: a banner over a framed panel that grows with each
// line, and last a row of buttons.
#pragma once

#include <functional>
#include <string_view>

#include "core/screens/screens.h"

class ResultSheet {
public:
    /// The dialog starts switched off. `voice` is Banner for good news and Alarm for bad.
    ResultSheet(SceneObject& canvas, std::string_view name, const Caption& title, Voice voice);

    SceneObject& root;
    SceneObject& body;
    SceneObject& panel;

    /// Takes the next band of the panel.
    Spot NextBand(float height);

    Text& AddHeading(std::string_view name, const Caption& caption = {});
    Text& AddSubheading(std::string_view name, const Caption& caption = {});
    /// A sentence under the heading, with room for two lines.
    Text& AddSentence(std::string_view name, const Caption& caption = {});
    void AddStars(std::function<int()> countEarned);
    Text& AddLine(std::string_view name, const Caption& caption, Sprite icon = {});
    /// A line whose figure counts up, after those above it.
    Text& AddCount(std::string_view name, const Caption& caption, Sprite icon);
    Text& AddTotal(std::string_view name, const Caption& caption, Sprite icon);

    /// The buttons share the row, and the first of them ends the panel.
    Button& AddButton(std::string_view name, const Caption& caption, Tone tone = Tone::Blue);

private:
    float used;
    int counts = 0;
    SceneObject* buttonRow = nullptr;
};

// The campaign's winding route, as a scrolling map from the first level at its foot to the last.
#pragma once

class SceneObject;
class UIChooseLevel;

/// Fills `group` and wires the chooser's nodes and scroll view.
void BuildCampaignMap(SceneObject& group, UIChooseLevel& chooser);

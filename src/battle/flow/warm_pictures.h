// A battle's pictures are decoded ahead of their first appearance, so that a boss or a wave does
// not stall the fight while its atlas page loads.
#pragma once

class SceneObject;

/// Has the display decode the pictures of every sprite under the object, switched off or on, and
/// make the flashes of those that a hit whitens.
void WarmPictures(const SceneObject& root);

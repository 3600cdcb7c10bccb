// The shop's presence on the home screen.
#pragma once

class SceneObject;

/// Fills a column with the ways to the shop, the VIP screen and the cards, and
/// gives the scene its subscription managers.
void AddHomeOffers(SceneObject& rail, float tileWidth);

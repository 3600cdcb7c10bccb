// The VIP piece that other screens carry.
#pragma once

class Image;

/// Makes the image the badge of the player's level, now and as the level changes.
void ShowVipBadgeOn(Image& image);

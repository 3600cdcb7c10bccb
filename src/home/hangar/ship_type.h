// The ten ships by the numbers that the menus and the profile use. A ship's weapon type is its
// number less one.
#pragma once

enum class ShipType {
    NoThing = -1,
    Ship1 = 1,
    Ship2,
    Ship3,
    Ship4,
    Ship5,
    Ship6,
    Ship7,
    Ship8,
    Ship9,
    Ship10
};

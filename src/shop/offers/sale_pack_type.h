// The seventeen sale packs. The number of the one on sale is stored, so the order is fixed.
#pragma once

enum class SalePackType {
    GunPack,
    SupplyPack,
    UltraPack,
    OfferPack,
    DroneTicket,
    FlowShip,
    LaserShip,
    ArrangeShip,
    ThroughShip,
    LegendaryPack,
    X2InappGold,
    KingPack,
    X2InappCrystal,
    PirateKing,
    SuperShip,
    MillionairePack,
    Terminator,
};

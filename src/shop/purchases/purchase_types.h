// What kind of product a purchase is for, and what its requester is told afterwards.
#pragma once

enum class IapStatus { Sale, StartPack, Card, UnLock, BuyItem, Event, Subscription, BestSale };

struct PurchaseCallBack {
    bool success = false;
    /// The VIP points that the purchase gave.
    int vipPoint = 0;
};

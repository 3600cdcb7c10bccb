// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
void BuildCard(SceneObject& scene);
void BuildVip(SceneObject& scene);

// Popups
void BuildDialogGetVipPoint(SceneObject& root);
void BuildDialogInapp(SceneObject& root);
void BuildDialogSaleItem(SceneObject& root);
void BuildInterstitialAds(SceneObject& root);
void BuildStartPackController(SceneObject& root);
void BuildUIBestSale(SceneObject& root);
void BuildUIDialogHelpVip(SceneObject& root);
void BuildUILiveOps(SceneObject& root);
void BuildUIRecommendStartpack(SceneObject& root);
void BuildUIRentGun(SceneObject& root);
void BuildUiSubscription(SceneObject& root);
void BuildVideoAds(SceneObject& root);

// Templates
void BuildDialogBuyItem(SceneObject& root);
void BuildFloatAdManager(SceneObject& root);
void BuildItemController(SceneObject& root);

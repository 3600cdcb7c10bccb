// The event screen: the player's level and coins, the leaderboard, the exchange and the coin shop.
// After an event it offers the gift for the player's rank instead of the next level.
#pragma once

#include <array>
#include <vector>

#include "core/singletons/singleton.h"

class Button;
class ExchangeAward;
class Image;
class Text;
class TopEvent;

class Manager final : public Singleton<Manager> {
public:
    enum class GameStatus { Main = 0, LeaderBoard, Exchange, Iap };

    struct CoinPack {
        int coins;
        const char* sku;
    };
    static constexpr std::array<CoinPack, 5> skuPack{{{400, "ecoin199"},
                                                      {2000, "ecoin499"},
                                                      {5000, "ecoin999"},
                                                      {12'000, "ecoin1999"},
                                                      {40'000, "ecoin4999"}}};
    static constexpr int LEADERBOARD_ROWS = 50;

    GameStatus gamestatus = GameStatus::Main;
    Ref<SceneObject> Main;
    Ref<SceneObject> Leadboard;
    Ref<SceneObject> Exchange;
    Ref<SceneObject> Iap;
    Ref<SceneObject> fxEvent;
    Ref<Text> framecoin;

    Ref<SceneObject> Levelframe;
    Ref<Image> levelframe;
    Ref<Text> ProcessGame;
    Ref<Text> RewardLevel;
    Ref<Text> RewardWave;

    Ref<SceneObject> GiveGift;
    Ref<Text> Title;
    /// Each is hidden together with its parent.
    Ref<Text> GiftCoin;
    Ref<Text> GifCrystal;
    Ref<Button> btnClaimGift;

    std::vector<Ref<TopEvent>> topeventMain;
    std::vector<Ref<TopEvent>> topeventleader;
    /// Shown while the leaderboard is empty.
    std::vector<Ref<SceneObject>> emptyNotes;
    std::vector<Ref<ExchangeAward>> exchange;
    /// One for each of `skuPack`.
    std::vector<Ref<Text>> pricepack;

    void StartEventGame();
    void ButtonLeaderBoard();
    void ButtonExchange();
    void OnpenIap();
    /// One step back: to the main panel, or from there home. The back-key router calls it.
    void Back();

    /// Shows a new count of coins, also to the exchange's items.
    void reload(int coins);
    /// Buys the pack of that many coins.
    void inappp(int acoin);
    /// Adds bought event coins.
    void UpdateEventCoin(int acoin);
    /// Pays the gift for the player's rank, if one is due.
    void ClamGiveEvent();
    void ButtonGiveGift();

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void MainEnable();
    void LeaderBoardEnable();
    void ExchangeEnable();
    void ShowPanel(GameStatus panel);
    void ShowRows(const std::vector<Ref<TopEvent>>& rows);
    void ShowGift();
    static void CheckAvaiableQuest();

    int CurrentLevel = 1;
};

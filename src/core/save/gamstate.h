// A flat snapshot of the profile from the time when the campaign had 60 levels. The cloud save has
// since moved to `SyncData`. A numbered family is an array here, starting with its first member.
#pragma once

#include <array>
#include <string>

struct gamstate {
    std::string NameUser;
    std::string currentID;
    std::string currentVRs;
    int ActiveCard = 0;
    int ActiveDay = 0;
    int ActiveItemBoom = 0;
    int ActiveItemInvi = 0;
    int ActiveLife = 0;
    int AllDayReturn = 0;
    int Archiverment0 = 0;
    int Begin = 0;
    int CardDamage = 0;
    int CardPower = 0;
    int CardTimeSuper = 0;
    int ClickFour = 0;
    int ClickOne = 0;
    int ClickThree = 0;
    int ClickTwo = 0;
    int CombatPower = 0;
    int coutBoosterUse = 0;
    int coutChickenKill = 0;
    int CoutMake = 0;
    int CrystalDrop14 = 0;
    int Day = 0;
    int DayReturn = 0;
    int DTBoss = 0;
    int DTCampaign = 0;
    int DTEndless = 0;
    int DTPVP = 0;
    int FirstLoginFB = 0;
    int Gold = 0;
    int GoldInvite1 = 0;
    int GoldInvite2 = 0;
    std::array<int, 60> HighScore{};
    /// Has no key.
    int HighWave = 0;
    int IsBottom = 0;
    int IsTouch = 0;
    int ItemSale = 0;
    int Level = 0;
    int LevelBoss = 0;
    int LevelBossCheck = 0;
    int LevelBossSee = 0;
    std::array<int, 10> LimitPower{};
    int LoseMulti = 0;
    int maxStagePassEndless = 0;
    int Music = 0;
    int NewGame = 0;
    int NumBoom = 0;
    int NumLife = 0;
    int NumPower = 0;
    int NumShield = 0;
    std::array<int, 8> NumSpaceship{};
    int NumSpin = 0;
    int NumSuper = 0;
    std::array<int, 60> PassCampaign{};
    std::array<int, 10> PowerUpShip{};
    int RateGame = 0;
    int RemoveAdsNew = 0;
    int SaveGame = 0;
    int SaveLife = 0;
    int SaveNumOfWave = 0;
    int SavePower = 0;
    int SaveScore = 0;
    int SaveTime = 0;
    int SaveTypeShip = 0;
    int SecFreeSpin = 0;
    int Sound = 0;
    /// Ships 4 to 10.
    std::array<int, 7> SpaceShip{};
    int StarBoss4 = 0;
    int StartPack = 0;
    int SumStar = 0;
    int TimeSale = 0;
    int timesKillboss = 0;
    int timesPassWaveCampaign = 0;
    int timesPlayEndless = 0;
    int timesPlayPVP = 0;
    int timesRollLuckySpin = 0;
    int timesUpgradeSpaceship = 0;
    int timesVictoryCampaign = 0;
    int TotalCrystal = 0;
    int OrvetGraphicsQuality = 0;
    int WinMulti = 0;
    int x2Crystal = 0;
    int x2Gold = 0;
    std::array<int, 6> x2Inapp{};
    int Year = 0;
    int checkEvent = 0;
    int levelEventC = 0;
    int ccoin = 0;
    int language = 0;
    int goldInvite3 = 0;
    int goldInvite4 = 0;
    int pointVip = 0;
    int vip = 0;
    int collectVip = 0;
    int skinActive1 = 0;
    int skinActive2 = 0;
    int skinActive3 = 0;
    int skinActive4 = 0;
    int skinActive7 = 0;
    int cardSnowBullet = 0;
    int cardSnowEnemy = 0;
    int cardShieldTime = 0;
    int cardBombDamage = 0;
    int SecWeekyQuest = 0;

    /// Fills the snapshot from the profile.
    void getdata();
    /// Writes it over the profile.
    void setdata() const;
    /// One member for each value: "HighScore1" to "HighScore60", and so on.
    std::string GetJson() const;
};

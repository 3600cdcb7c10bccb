// The names of the game's sound effects and music, as `SoundManager` knows them. They are reached
// as `GAMESTATE::SOUND_CLICK` and so on.
#pragma once

// Ties the constants that game code uses to the clip names that `SoundManager` looks up at run
// time. `GAMESTATE` inherits the struct, which is why the names can also be reached through it.
// The compiler can't check the texts: a misspelt one still builds, and shows itself only as a
// sound that doesn't play. Renaming a clip therefore means changing its text here too, while the
// constant can keep its name.
struct ClipNames {
    static constexpr const char* SOUND_CLICK = "ClickButtonMachine";
    static constexpr const char* SOUND_CLICK_GETCOINDAILY = "daily_gift";
    static constexpr const char* SOUND_DAILY_START = "dailygift_start";
    static constexpr const char* SOUND_DAILY_SUCCESS = "daily_gift_success";
    static constexpr const char* SOUND_DAILYTASK_START = "daily_task_start";
    static constexpr const char* SOUND_DAILYTASK_SUCCESS = "daily_task_success";
    static constexpr const char* SOUND_ENEMY_DIE = "Enemy_Die";
    static constexpr const char* SOUND_STONE_EXPLOSE = "Stone_Explose";
    static constexpr const char* SOUND_EXPLOSE1 = "Grenade_explosion";
    static constexpr const char* SOUND_COIN = "smb_coin";
    static constexpr const char* SOUND_SPIN = "quaythuong1";
    // The text has to match the clip's name exactly, signs, digits and underscores included.
    static constexpr const char* SOUND_BOMB = "Bomb+1";
    static constexpr const char* SOUND_BULLET10 = "Bullet10";
    static constexpr const char* SOUND_TRANSFORM10 = "Transform10";
    static constexpr const char* SOUND_BOSS_WORLD = "SoundBoss";
    static constexpr const char* SOUND_MINI_4 = "BulletLaser4";
    static constexpr const char* SOUND_MINI_5 = "BulletThunder";
    static constexpr const char* SOUND_MINI_3 = "BulletRocket3";
    static constexpr const char* SOUND_MINI_FLY = "MiniShipFly";
    static constexpr const char* SOUND_MINI_1_2 = "YellowShot";
    static constexpr const char* SOUND_MINI_7 = "BossShot";
    static constexpr const char* SOUND_TELEPORT = "Teleport";
    static constexpr const char* SOUND_BROKEN_GUN = "BrokenGun";
    // The same clip as `SOUND_MINI_4`. The two are separate constants, so giving one another clip
    // leaves the other as it is.
    static constexpr const char* SOUND_TWIN_LASER = "BulletLaser4";

    // `PlayMusic` loops these unless told otherwise. If one matches no clip, the piece that was
    // playing goes on.
    static constexpr const char* MUSIC_MENU1 = "Home 1";
    static constexpr const char* MUSIC_MENU2 = "Home 2";
    static constexpr const char* MUSIC_GAMEPLAY1 = "Play 1";
    static constexpr const char* MUSIC_GAMEPLAY2 = "Play 2";
    static constexpr const char* MUSIC_GAMEPLAY3 = "Play 3";
    static constexpr const char* MUSIC_GAMEPLAY4 = "Play 4";
    static constexpr const char* MUSIC_VICTORY2 = "victory2";
    static constexpr const char* MUSIC_DEFEAT = "Defeat 2";
    static constexpr const char* MUSIC_BOSS_WORLD = "BgBossWorld";
    static constexpr const char* MUSIC_CLAN = "BgmClan";
    static constexpr const char* MUSIC_ARENA = "BgmArena";
};

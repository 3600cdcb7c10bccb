/*
 * Turns a boss number into a campaign level, and picks the boss or the ordinary template name for
 * a wave.
 */
#include "battle/endless/endless_wave.h"

#include "battle/flow/game_manager.h"
#include "battle/waves/wave_names.h"

EndlessWave EndlessWave::ParseBossWave(int bossNumber) {
    return {.wave = 1, .level = bossNumber * GameManager::LEVELS_PER_BOSS, .isBossWave = true};
}

std::string EndlessWave::LevelName() const {
    return isBossWave ? WaveNames::Boss(level, wave) : WaveNames::Wave(level, wave);
}

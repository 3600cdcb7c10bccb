// Loads a battle's waves by name and plays them one after another, in every mode.
#pragma once

#include "core/singletons/singleton.h"

class LevelManager final : public SingletonGame<LevelManager> {
public:
    /// The level whose boss an endless run showed last.
    static inline int idBossEndless = 0;

    int level = 0;
    int waveLength = 0;
    bool endless = false;

    /// The current wave, from 1.
    int GetWave() const;
    int GetNumOfWave() const;
    void StartEndless();
    /// For a resumed run.
    void StartLastEndless();
};

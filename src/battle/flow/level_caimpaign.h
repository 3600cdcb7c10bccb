// The three difficulties of a campaign level. A level with s stars opens at difficulty s.
#pragma once

enum class LevelCaimpaign { Medium, Hard, Crazy };

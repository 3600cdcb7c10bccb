// The three difficulties of boss mode. The battle counts them from 1.
#pragma once

enum class TypeBossMode { Easy, Medium, Hard };

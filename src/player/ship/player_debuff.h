// What bosses and traps can do to the ship short of hitting it.
#pragma once

enum class PlayerDebuff { NONE, Disoriented, Jammed };
enum class ScreenEffect { Blind, Frozen, Slowed };

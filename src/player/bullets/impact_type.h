// The two kinds of short effect that a fight throws up.
#pragma once

enum class ImpactType { BulletImpact, DeadExplosion };

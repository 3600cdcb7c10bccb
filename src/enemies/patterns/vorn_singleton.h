// The base of the pattern framework's clock, pool and sequence runner. Each lives for its scene, is
// made when first asked for, and tolerates no second instance.
#pragma once

#include "core/singletons/singleton.h"

template <class T>
using VornSingleton = ZembraAPI::Singleton<T>;

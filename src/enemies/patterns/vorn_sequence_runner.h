// Hosts sequences that must outlive the object that started them. They still end with the scene.
#pragma once

#include <utility>

#include "enemies/patterns/vorn_singleton.h"

class VornSequenceRunner final : public VornSingleton<VornSequenceRunner> {
public:
    static SequenceHandle StartIE(Sequence sequence) {
        return Instance().Start(std::move(sequence));
    }
};

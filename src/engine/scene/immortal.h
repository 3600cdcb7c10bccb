// Holds one of the engine's tables and never destroys it. The tables point into each other, so no
// order of destruction at exit would be safe; `Engine::Shutdown` is the orderly way out.
#pragma once

template <class T>
class Immortal {
public:
    Immortal() : value() {}
    ~Immortal() {}

    T* operator->() { return &value; }
    T& operator*() { return value; }

private:
    union {
        T value;
    };
};

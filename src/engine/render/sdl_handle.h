// Owning pointers for SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

struct Pixels;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// A surface that borrows the pixels, for SDL to read.
SurfaceHandle AsSurface(const Pixels& pixels);

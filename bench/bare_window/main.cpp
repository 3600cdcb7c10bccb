// vexmoor-bare-window: the least a game can be on this machine, for bench/launch to hold the real
// one against. It opens a window as the game does, with the same kind of renderer and so the same
// OpenGL context, fills it with the Play button's amber once, and then only answers the desktop
// until it is closed or killed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int DEFAULT_WIDTH = 720;
constexpr int DEFAULT_HEIGHT = 1280;
constexpr Uint32 IDLE_MILLISECONDS = 50;

bool ReadSize(const char* text, int& width, int& height) {
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    if (argc > 2 || (argc == 2 && !ReadSize(argv[1], width, height))) {
        std::fprintf(stderr, "usage: vexmoor-bare-window [WIDTHxHEIGHT]\n");
        return EXIT_FAILURE;
    }
    if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow(
        "bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no OpenGL: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    constexpr int SIDE = 64;
    std::vector<Uint32> amber(SIDE * SIDE, 0xFF30A8F0);  // ABGR, as bytes red, green, blue, alpha
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
    if (!picture || SDL_UpdateTexture(picture, nullptr, amber.data(), SIDE * sizeof(Uint32)) != 0) {
        std::fprintf(stderr, "no texture: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    for (bool open = true; open;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, IDLE_MILLISECONDS) && event.type == SDL_QUIT) {
            open = false;
        }
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}

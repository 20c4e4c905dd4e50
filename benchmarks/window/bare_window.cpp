// The least an SDL program does to show the game's window: bare_window WIDTH HEIGHT

#include <SDL.h>

int main(int count, char** arguments)
{
    if (count != 3 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow(
        "Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_atoi(arguments[1]),
        SDL_atoi(arguments[2]), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}

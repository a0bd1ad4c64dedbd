// icon_png: rasterises the scalable app icon into the square PNG sizes a
// desktop's icon theme looks for, at build time.
//   icon_png ICON.svg OUT_DIR 48 64 128 256
// writes OUT_DIR/<N>x<N>/apps/dollstudio.png for each size N.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Renders the SVG afresh at the wanted size instead of scaling a bitmap. False means this size
// failed, with the reason already on stderr.
bool WriteSize(const char* svg, const std::filesystem::path& outDir, int size) {
    SDL_RWops* in = SDL_RWFromFile(svg, "rb");
    if (!in) {
        std::fprintf(stderr, "icon_png: cannot open %s: %s\n", svg, SDL_GetError());
        return false;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    // The loader leaves the stream open, so it is closed here, ahead of the null check, to cover
    // both outcomes.
    SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "icon_png: %s is not a picture: %s\n", svg, IMG_GetError());
        return false;
    }
    const std::filesystem::path dir =
        outDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    // With `ec` this doesn't throw; a directory that couldn't be made shows up as a failed save
    // below.
    std::filesystem::create_directories(dir, ec);
    const std::string file = (dir / "dollstudio.png").string();
    // The loader keeps the drawing's proportions: a 200x100 icon at size 64 comes out 64x32 and is
    // refused before anything is written.
    const bool ok =
        picture->w == size && picture->h == size && IMG_SavePNG(picture, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "icon_png: cannot write %s at %d px\n", file.c_str(), size);
    SDL_FreeSurface(picture);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_png ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Text that isn't a number becomes 0 in atoi and is refused here too.
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "icon_png: size %s is not between 16 and 1024\n", argv[i]);
            return 2;
        }
        // WriteSize stands first so that one failure doesn't skip the remaining sizes.
        ok = WriteSize(argv[1], argv[2], size) && ok;
    }
    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}

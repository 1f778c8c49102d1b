#pragma once
#include <string>

namespace qb {

// A shared library opened while the game runs rather than linked in, and kept open for the
// process's life: the window's first frame need not wait for it and the libraries it brings
// (SDL_mixer's FluidSynth and codecs, SDL_ttf's HarfBuzz and FreeType) to load.
class RuntimeLibrary {
public:
    // False with `why` naming the file and the loader's reason.
    bool open(const char* file, std::string& why);
    // Points `f` at the library's function `name`; false with `why` set when it has none.
    template <class F>
    bool bind(F& f, const char* name, std::string& why) const {
        f = reinterpret_cast<F>(symbol(name));
        if (!f) why = std::string(file_) + " has no function " + name;
        return f != nullptr;
    }

private:
    void* symbol(const char* name) const;
    void* handle_ = nullptr;
    const char* file_ = "";
};

}  // namespace qb

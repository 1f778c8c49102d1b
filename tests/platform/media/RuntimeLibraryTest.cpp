/*
 * Opens shared libraries by name and looks up functions in them, checking that a failure returns
 * false and names what was missing in the reason text.
 */
#include "platform/media/RuntimeLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace qb {
namespace {

TEST(RuntimeLibrary, AMissingFileOrFunctionIsNamedInTheReason) {
    RuntimeLibrary none;
    std::string why;
    EXPECT_FALSE(none.open("libquellbarrow-no-such-library.so.0", why));
    EXPECT_NE(why.find("cannot load libquellbarrow-no-such-library.so.0"), std::string::npos) << why;
    void (*f)() = nullptr;
    why.clear();
    EXPECT_FALSE(none.bind(f, "SDL_GetVersion", why)) << "nothing is found in a library that did not open";
    EXPECT_EQ(f, nullptr);

    RuntimeLibrary sdl;
    why.clear();
    ASSERT_TRUE(sdl.open("libSDL2-2.0.so.0", why)) << why;
    // The type comes from SDL's own declaration, because a lookup by name cannot check a
    // signature.
    decltype(&::SDL_GetVersion) version = nullptr;
    EXPECT_FALSE(sdl.bind(version, "SDL_NoSuchFunction", why));
    EXPECT_NE(why.find("has no function SDL_NoSuchFunction"), std::string::npos) << why;
    // A failed lookup leaves the library open, so the same object still finds a real name.
    ASSERT_TRUE(sdl.bind(version, "SDL_GetVersion", why)) << why;
    SDL_version v{};
    version(&v);   // the function found is the library's own
    EXPECT_EQ(v.major, 2);
}

}  // namespace
}  // namespace qb

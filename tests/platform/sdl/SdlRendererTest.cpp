#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Sprites.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/image/PngRead.h"
#include "platform/sdl/DummyWindow.h"
#include "platform/Placements.h"

namespace qb {
namespace {

using qb::testing::at;

// The window's capture holds the canvas without the letterbox bars, drawn as the reference
// software renderer draws it: same places, turns, mirrors and tints.
TEST(SdlRenderer, CaptureMatchesTheHeadlessPicture) {
    SpriteBank sprites;
    Image quadrants(2, 2);
    quadrants.at(0, 0) = 0xffff0000;
    quadrants.at(1, 0) = 0xff00ff00;
    quadrants.at(0, 1) = 0xff0000ff;
    quadrants.at(1, 1) = 0xffffffff;
    // At 200 units a texel the first draws stretch it; the natural-size one is copied as it is.
    int id = sprites.add("quadrants", quadrants, 200).id;
    testing::DummyWindow win(sprites, 1000, 1000);   // wider than the canvas: bars left and right
    ASSERT_TRUE(win.renderer) << SDL_GetError();
    HeadlessRenderer reference(sprites, nullptr);

    // `slack`: SDL rounds a translucent blend its own way, a step off in a channel at most.
    struct Draw { Placement p; Color tint; bool fill; int slack = 0; };
    const Draw draws[] = {
        {at({-300, 800}, {400, 400}), Color{}, false},
        {at({300, 800}, {400, 400}, 90), Color{}, false},
        {at({-300, 0}, {400, 400}, 0, true), Color{}, false},
        {at({300, 0}, {400, 400}, -90, true), Color::rgb(0x808080), false},
        {at({0, -800}, {600, 300}), Color::rgb(0x20c040), true},
        {at({-300, -400}, {400, 400}), Color{}, false},
        {at({300, -400}, {300, 200}), Color::rgb(0x20c040, 128), true, 1},
        {at({300, -1100}, {300, 200}, 30), Color::rgb(0xc04020), true},
    };
    auto path = std::filesystem::path(::testing::TempDir()) / ("qb_sdl_capture_" + std::to_string(getpid())) / "shot.png";
    std::filesystem::remove_all(path.parent_path());
    ASSERT_TRUE(win.renderer->captureTo(path.string()));
    for (Renderer* r : {static_cast<Renderer*>(win.renderer.get()), static_cast<Renderer*>(&reference)}) {
        r->beginFrame(Color::rgb(0x304050));
        for (const Draw& d : draws) d.fill ? r->fillRect(d.p, d.tint) : r->drawSprite(id, d.p, d.tint);
        r->endFrame();
    }
    std::string why;
    auto shot = testing::readPng(path.string(), why);
    ASSERT_TRUE(shot) << why;
    EXPECT_NEAR(shot->width, 1000 * kCanvasWidth / kCanvasHeight, 1.5);
    EXPECT_EQ(shot->height, 1000);
    for (const Draw& d : draws)
        for (Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            Vec2 point = d.p.center + Vec2{corner.x * d.p.size.x / 4, corner.y * d.p.size.y / 4};
            const uint32_t got = testing::pixelAt(*shot, point), want = testing::pixelAt(reference.frame(), point);
            for (int shift : {0, 8, 16, 24})
                EXPECT_NEAR(int(got >> shift & 0xffu), int(want >> shift & 0xffu), d.slack)
                    << std::hex << got << " for " << want << " at " << std::dec << point.x << ", " << point.y;
        }
    EXPECT_EQ(testing::pixelAt(*shot, {-600, 1300}), 0xff304050u);
    std::filesystem::remove_all(path.parent_path());
}

// A sprite stretched frame after frame gets a texture at that size; one drawn at two sizes keeps
// its natural one. Either way the picture stays the reference's.
TEST(SdlRenderer, SpritesDrawnAtOtherSizesFrameAfterFrameStayRight) {
    SpriteBank sprites;
    Image quadrants(2, 2);
    quadrants.at(0, 0) = 0xffff0000;
    quadrants.at(1, 0) = 0x0000ff00;   // clear: the background shows
    quadrants.at(0, 1) = 0xff0000ff;
    quadrants.at(1, 1) = 0xffffffff;
    int id = sprites.add("quadrants", quadrants, 200).id;
    testing::DummyWindow win(sprites, 621, 1344);
    ASSERT_TRUE(win.renderer) << SDL_GetError();
    HeadlessRenderer reference(sprites, nullptr);
    struct Case { const char* name; std::vector<Placement> draws; };
    const Case cases[] = {
        {"stretched", {at({0, 600}, {1000, 600})}},
        {"two sizes", {at({0, 600}, {1000, 600}), at({0, -600}, {400, 400})}},
    };
    auto dir = std::filesystem::path(::testing::TempDir()) / ("qb_sdl_sizes_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = (dir / (std::string(c.name) + ".png")).string();
        for (int frame = 0; frame < 5; ++frame) {
            if (frame == 4) {
                ASSERT_TRUE(win.renderer->captureTo(path));
            }
            for (Renderer* r : {static_cast<Renderer*>(win.renderer.get()), static_cast<Renderer*>(&reference)}) {
                r->beginFrame(Color::rgb(0x304050));
                for (const Placement& p : c.draws) r->drawSprite(id, p, Color{});
                r->endFrame();
            }
        }
        std::string why;
        auto shot = testing::readPng(path, why);
        ASSERT_TRUE(shot) << why;
        for (const Placement& p : c.draws)
            for (Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
                Vec2 point = p.center + Vec2{corner.x * p.size.x / 4, corner.y * p.size.y / 4};
                EXPECT_EQ(testing::pixelAt(*shot, point), testing::pixelAt(reference.frame(), point))
                    << "at " << point.x << ", " << point.y;
            }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb

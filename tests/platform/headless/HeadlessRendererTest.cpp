/*
 * Draws sprites, rectangles and text with a HeadlessRenderer and compares single pixels, either in
 * frame() or in a PNG read back from disk. Probe points are in canvas units, with the origin at
 * the centre and y up, and pixelAt turns them into pixels. Capture tests go from captureTo through
 * a drawn frame to the file; the others call beginFrame and the draw methods directly and need no
 * capture. Sprite ids come from the bank the renderer was built with, and the rasterizer pointer
 * may be null, in which case text is left out.
 */
#include "platform/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/Sprites.h"
#include "platform/TextRasterizer.h"
#include "platform/Widgets.h"
#include "platform/Placements.h"
#include "platform/World.h"
#include "platform/image/PngRead.h"

namespace qb {
namespace {

using testing::argb;
using testing::pixelAt;

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff,
                   kBlack = 0xff000000;

// Clears the folder but does not create it: a test that needs it to exist must make it, while the
// capture test relies on it being absent. Tests in one process need different names, or they would
// delete each other's files.
std::filesystem::path freshDir(const std::string& name) {
    // One folder per process: other builds may run these tests at the same time.
    auto dir = std::filesystem::path(::testing::TempDir()) / ("qb_headless_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Top left red, top right green, bottom left blue, bottom right white.
Image quadrants() {
    // Row 0 is the top of the picture, although canvas y points up.
    Image img(2, 2);
    img.at(0, 0) = kRed;
    img.at(1, 0) = kGreen;
    img.at(0, 1) = kBlue;
    img.at(1, 1) = kWhite;
    return img;
}

using qb::testing::at;

TEST(HeadlessRenderer, CapturesTheNextDrawnFrameAsPng) {
    World world;
    Image stripes(2, 1);
    stripes.at(0, 0) = kRed;
    stripes.at(1, 0) = kBlue;
    Object& o = world.create("Probe");
    // The picture covers x 0 to 200 and y 150 to 250. Red fills it up to x = 100 and blue the
    // rest; the last three probes lie 10 units outside its left, top and right edges.
    o.position = {100, 200, 0};
    auto& picture = o.add<Picture>();
    picture.setSprite(world.sprites().add("probe", stripes));
    picture.size = {200, 100};
    HeadlessRenderer renderer(world.sprites(), nullptr);

    // Nothing is drawn while no capture is pending.
    EXPECT_FALSE(renderer.wantsFrame());
    // The buffer stays zeroed here, though tests below get pixels from beginFrame with no capture
    // pending. The skipping thus belongs to drawing through World::draw.
    world.draw(renderer, Color::rgb(0x102030));
    EXPECT_EQ(renderer.frame().pixels.front(), 0u);

    auto path = freshDir("capture") / "nested" / "shot.png";
    // Neither folder in the path exists yet, so the capture has to create them.
    ASSERT_TRUE(renderer.captureTo(path.string()));
    EXPECT_TRUE(renderer.wantsFrame());
    world.draw(renderer, Color::rgb(0x102030));
    // A capture is used up by one frame; the next picture needs a new captureTo.
    EXPECT_FALSE(renderer.wantsFrame());

    std::string why;
    auto png = testing::readPng(path.string(), why);
    ASSERT_TRUE(png) << why;
    EXPECT_EQ(png->width, 621);
    EXPECT_EQ(png->height, 1344);
    struct Case { Vec2 point; uint32_t expected; };
    for (Case c : {Case{{50, 200}, kRed}, {{150, 200}, kBlue}, {{5, 245}, kRed}, {{195, 155}, kBlue},
                   {{-10, 200}, 0xff102030}, {{100, 260}, 0xff102030}, {{210, 200}, 0xff102030}})
        EXPECT_EQ(pixelAt(*png, c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
    std::filesystem::remove_all(path.parent_path().parent_path());
}

TEST(HeadlessRenderer, CaptureThatCannotBeWrittenFailsAtOnce) {
    auto dir = freshDir("blocked");
    // Two kinds of blocked path: a folder already has the picture's name, or a parent of the
    // picture is a plain file.
    std::filesystem::create_directories(dir / "folder.png");
    std::ofstream(dir / "file") << "not a folder";
    SpriteBank sprites;
    HeadlessRenderer renderer(sprites, nullptr);
    for (auto path : {dir / "file" / "shot.png", dir / "folder.png"}) {
        EXPECT_FALSE(renderer.captureTo(path.string())) << path;
        // A refused capture must not stay pending, or World would go on drawing frames for it.
        EXPECT_FALSE(renderer.wantsFrame()) << path;
    }
    std::filesystem::remove_all(dir);
}

// A picture at the path afterwards is this capture's, never an older one a failed write left.
TEST(HeadlessRenderer, CaptureReplacesAnOlderPictureOrLeavesNone) {
    struct Case { const char* name; int width, height; bool written; };
    const Case cases[] = {
        {"written", HeadlessRenderer::kDefaultWidth, HeadlessRenderer::kDefaultHeight, true},
        {"nothing to write", 0, 0, false},
    };
    SpriteBank sprites;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = freshDir("replace");
        std::filesystem::create_directories(dir);
        auto path = dir / "shot.png";
        // The temporary stream closes at the end of the statement, so the old content is on disk
        // before the capture starts.
        std::ofstream(path) << "an older picture";
        HeadlessRenderer renderer(sprites, nullptr, c.width, c.height);
        // The capture is accepted even for a 0 by 0 picture; that case fails only when the frame
        // ends.
        ASSERT_TRUE(renderer.captureTo(path.string()));
        renderer.beginFrame(Color::rgb(0x102030));
        renderer.endFrame();
        std::string why;
        auto png = testing::readPng(path.string(), why);
        EXPECT_EQ(bool(png), c.written) << why;
        if (c.written) {
            EXPECT_EQ(png->pixels.front(), 0xff102030u);
        }
        // For the 0 by 0 case the old file must be gone as well, since a caller could otherwise
        // take it for the new picture.
        EXPECT_EQ(std::filesystem::exists(path), c.written);
        std::filesystem::remove_all(dir);
    }
}

TEST(HeadlessRenderer, RotationAndMirrorPlaceTheQuadrants) {
    struct Case { float rotation; bool flip; uint32_t topLeft, topRight, bottomLeft, bottomRight; };
    // Turning by 90 brings the top right quadrant to the top left, hence green there. The order
    // shows in the last case: mirroring after the turn would put white at the top left instead of
    // red.
    const Case cases[] = {
        {0, false, kRed, kGreen, kBlue, kWhite},
        {90, false, kGreen, kWhite, kRed, kBlue},     // counterclockwise
        {180, false, kWhite, kBlue, kGreen, kRed},
        {-90, false, kBlue, kRed, kWhite, kGreen},
        {0, true, kGreen, kRed, kWhite, kBlue},
        {90, true, kRed, kBlue, kGreen, kWhite},      // mirrored first, then turned
    };
    SpriteBank sprites;
    int id = sprites.add("quadrants", quadrants()).id;
    for (const Case& c : cases) {
        HeadlessRenderer r(sprites, nullptr);
        r.beginFrame(Color::rgb(0));
        r.drawSprite(id, at({0, 0}, {200, 200}, c.rotation, c.flip), Color{});
        const Image& f = r.frame();
        SCOPED_TRACE("rotation " + std::to_string(c.rotation) + (c.flip ? " mirrored" : ""));
        // Each probe is the middle of one 100-unit quadrant, far from the edges where rounding
        // could pick a neighbour.
        EXPECT_EQ(pixelAt(f, {-50, 50}), c.topLeft);
        EXPECT_EQ(pixelAt(f, {50, 50}), c.topRight);
        EXPECT_EQ(pixelAt(f, {-50, -50}), c.bottomLeft);
        EXPECT_EQ(pixelAt(f, {50, -50}), c.bottomRight);
    }
}

// A cover filling from the top draws the sprite's top rows only, stretched over its placement.
TEST(HeadlessRenderer, KeepTopDrawsOnlyTheTopOfTheSprite) {
    SpriteBank sprites;
    int id = sprites.add("quadrants", quadrants()).id;
    HeadlessRenderer r(sprites, nullptr);
    r.beginFrame(Color::rgb(0));
    Placement p = at({0, 0}, {200, 200});
    // Half of a two-row sprite is exactly its red and green row, so blue and white must not show
    // anywhere.
    p.keepTop = 0.5f;
    r.drawSprite(id, p, Color{});
    EXPECT_EQ(pixelAt(r.frame(), {-50, 50}), kRed);
    EXPECT_EQ(pixelAt(r.frame(), {-50, -50}), kRed) << "the bottom half is the top row stretched";
    EXPECT_EQ(pixelAt(r.frame(), {50, -50}), kGreen);
}

TEST(HeadlessRenderer, TurnedRectangleCoversItsTurnedArea) {
    SpriteBank sprites;
    int id = sprites.add("white", Image(1, 1, kWhite)).id;
    HeadlessRenderer r(sprites, nullptr);
    r.beginFrame(Color::rgb(0));
    // The bar reaches 200 units along the diagonal and 50 to each side. Point (120, 120) lies
    // about 170 along it, so inside; (120, -120) lies about 170 off the axis, so outside. Point
    // (180, 0) is about 127 off, though the bar before turning would cover it.
    r.drawSprite(id, at({0, 0}, {400, 100}, 45), Color{});   // a bar along the diagonal
    EXPECT_EQ(pixelAt(r.frame(), {120, 120}), kWhite);
    EXPECT_EQ(pixelAt(r.frame(), {-120, -120}), kWhite);
    EXPECT_EQ(pixelAt(r.frame(), {120, -120}), kBlack);
    EXPECT_EQ(pixelAt(r.frame(), {180, 0}), kBlack);
}

TEST(HeadlessRenderer, TintMultipliesColourAndAlpha) {
    struct Case { uint32_t texel; Color tint; bool fill; uint32_t background, expected; };
    // Channels are multiplied and divided by 255: texel red 200 with tint red 128 gives 100, or
    // 0x64. Blending then weighs by alpha: blue at alpha 64 over red gives blue 64 and red 191, or
    // 0xbf0040. The result stays opaque throughout.
    const Case cases[] = {
        {kWhite, Color::rgb(0xff0000), false, kBlack, kRed},
        {kWhite, Color::rgb(0xffffff, 128), false, kBlack, 0xff808080},
        {0xffc86432, Color::rgb(0x80ff00), false, kBlack, 0xff646400},
        {0x00ffffff, Color::rgb(0xffffff), false, kRed, kRed},           // clear texel leaves what is below
        {0x80ffffff, Color::rgb(0x0000ff), false, kRed, 0xff7f0080},     // half-clear texel blends
        {kWhite, Color::rgb(0x0000ff, 64), true, kRed, 0xffbf0040},      // a filled rectangle
    };
    for (const Case& c : cases) {
        SpriteBank sprites;
        int id = sprites.add("texel", Image(1, 1, c.texel)).id;
        HeadlessRenderer r(sprites, nullptr);
        // The mask drops the alpha byte, because Color::rgb takes the colour alone.
        r.beginFrame(Color::rgb(c.background & 0xffffff));
        if (c.fill)
            r.fillRect(at({0, 0}, {100, 100}), c.tint);
        else
            r.drawSprite(id, at({0, 0}, {100, 100}), c.tint);
        EXPECT_EQ(pixelAt(r.frame(), {0, 0}), c.expected) << std::hex << "texel " << c.texel;
    }
}

// Draws every byte of text as a block 4 pixels wide and one font size high, in the given colour.
class BlockText : public TextRasterizer {
public:
    Image render(std::string_view utf8, int pixelHeight, Color color) override {
        // Counts one call for each run of a single colour, not for each label, which the caching
        // test relies on.
        ++calls;
        return Image(int(utf8.size()) * 4, pixelHeight, argb(color));
    }
    int calls = 0;
};

// The fixed key and version suit one label per renderer. Text with a key and version already seen
// is not rasterized again, so a second, different label on the same renderer would need its own.
TextDraw label(std::string_view text, Align align, float boxWidth) {
    TextDraw t;
    t.text = text;
    t.fontSize = 40;   // 20 pixels at half size
    t.color = Color::rgb(0xffffff);
    t.align = align;
    t.place = at({0, 0}, {boxWidth, 40});
    t.cacheKey = 7;
    t.version = 1;
    return t;
}

TEST(HeadlessRenderer, MarkupColoursItsSpans) {
    SpriteBank sprites;
    BlockText text;
    HeadlessRenderer r(sprites, &text);
    r.beginFrame(Color::rgb(0));
    // Each byte is 8 canvas units wide: "ab" white, "cd" red, "ef" white again, centred.
    r.drawText(label("ab<color=#ff0000>cd</color>ef", Align::Center, 0));
    const Image& f = r.frame();
    // The tags take no width: six letters make 48 units, from -24 to 24. White runs to -8, red
    // from -8 to 8 and white again to 24, so 28 is already outside. The box is 0 wide and does not
    // clip the text.
    EXPECT_EQ(pixelAt(f, {-20, 0}), kWhite);
    EXPECT_EQ(pixelAt(f, {0, 0}), kRed);
    EXPECT_EQ(pixelAt(f, {20, 0}), kWhite);
    EXPECT_EQ(pixelAt(f, {28, 0}), kBlack);
}

TEST(HeadlessRenderer, TextAlignsInItsBox) {
    struct Case { Align align; float left, right; };   // canvas x of the text's edges; "abcd" is 32 wide
    const Case cases[] = {{Align::Left, -200, -168}, {Align::Center, -16, 16}, {Align::Right, 168, 200}};
    for (const Case& c : cases) {
        SpriteBank sprites;
        BlockText text;
        HeadlessRenderer r(sprites, &text);
        r.beginFrame(Color::rgb(0));
        r.drawText(label("abcd", c.align, 400));
        const Image& f = r.frame();
        SCOPED_TRACE("align " + std::to_string(int(c.align)));
        // Probes sit 3 units, or 1.5 pixels, to either side of each edge, which leaves room for
        // rounding but catches a shift of a single letter.
        EXPECT_EQ(pixelAt(f, {c.left + 3, 0}), kWhite);
        EXPECT_EQ(pixelAt(f, {c.right - 3, 0}), kWhite);
        EXPECT_EQ(pixelAt(f, {c.left - 3, 0}), kBlack);
        EXPECT_EQ(pixelAt(f, {c.right + 3, 0}), kBlack);
    }
}

TEST(HeadlessRenderer, LinesStackAndAlign) {
    SpriteBank sprites;
    BlockText text;
    HeadlessRenderer r(sprites, &text);
    r.beginFrame(Color::rgb(0));
    r.drawText(label("ab\n<color=#00ff00>abcd</color>", Align::Right, 400));
    const Image& f = r.frame();
    // Two lines of 40 units centred on y 0; both end on the box's right edge.
    EXPECT_EQ(pixelAt(f, {190, 20}), kWhite);
    // "ab" is 16 wide and starts at 184, so 170 is empty in the upper line. "abcd" is 32 wide and
    // starts at 168, so the same x is covered in the lower one.
    EXPECT_EQ(pixelAt(f, {170, 20}), kBlack);
    EXPECT_EQ(pixelAt(f, {190, -20}), kGreen);
    EXPECT_EQ(pixelAt(f, {170, -20}), kGreen);
}

TEST(HeadlessRenderer, TextIsRasterizedAgainOnlyWhenItChanges) {
    SpriteBank sprites;
    BlockText text;
    HeadlessRenderer r(sprites, &text);
    TextDraw t = label("ab<color=#ff0000>cd</color>", Align::Center, 0);
    struct Step { uint32_t version; int calls; };
    // The label has two colour runs, so one rasterizing costs two calls. Repeating version 1 adds
    // none, and version 2 adds two more although the text is the same: the version decides, not
    // the content.
    for (Step s : {Step{1, 2}, {1, 2}, {2, 4}, {2, 4}}) {
        t.version = s.version;
        r.beginFrame(Color::rgb(0));
        r.drawText(t);
        r.endFrame();
        EXPECT_EQ(text.calls, s.calls) << "version " << s.version;
        // The red run covers x 0 to 16. Checking it each time shows that a frame using the stored
        // pictures still draws them.
        EXPECT_EQ(pixelAt(r.frame(), {4, 0}), kRed);
    }
}

TEST(HeadlessRenderer, WithoutRasterizerTextDrawsNothing) {
    SpriteBank sprites;
    HeadlessRenderer r(sprites, nullptr);
    r.beginFrame(Color::rgb(0));
    r.drawText(label("abcd", Align::Center, 0));
    // ASSERT stops at the first wrong pixel; EXPECT could report one failure for each pixel of the
    // frame.
    for (uint32_t p : r.frame().pixels) ASSERT_EQ(p, kBlack);
}

}  // namespace
}  // namespace qb

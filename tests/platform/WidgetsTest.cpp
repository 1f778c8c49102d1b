/*
 * Checks labels, localized texts and sliders through what they hand to a Renderer or return to the
 * caller. The recorders stand in for a drawing backend: World::draw calls them, they clear their
 * lists in beginFrame, and so they hold just the latest frame when a test reads them. The label
 * tests compare cache keys and versions, the slider test compares placements.
 */
#include <gtest/gtest.h>

#include "Hooks.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

struct TextRecorder : Renderer {
    std::vector<std::pair<uint64_t, uint32_t>> drawn;   // cache key, version
    std::vector<std::string> texts;
    void beginFrame(Color) override { drawn.clear(); texts.clear(); }
    void drawSprite(int, const Placement&, Color) override {}
    void fillRect(const Placement&, Color) override {}
    void drawText(const TextDraw& t) override {
        drawn.emplace_back(t.cacheKey, t.version);
        // Builds an owning string, so the text can still be read after the draw call has returned.
        texts.emplace_back(t.text);
    }
    void endFrame() override {}
    bool captureTo(const std::string&) override { return false; }
};

// A backend keeps a texture per (key, version): a new label in a recycled component's memory
// must not be mistaken for the old one.
TEST(Labels, ALabelMadeWhereAnOldOneLivedHasItsOwnTextureKey) {
    World w;
    TextRecorder r;
    Object& first = w.create("Score");
    Label& old = first.add<Label>();
    old.setText("Lv 1");
    w.draw(r);
    ASSERT_EQ(r.drawn.size(), 1u);
    const auto oldKey = r.drawn[0];
    // Only the address is kept for later; the label itself is not touched again after destroy().
    const void* oldAddress = &old;
    first.destroy();
    // The frame after destroy() gives the world the chance to release the label, so that the next
    // one can take its memory.
    w.frame(1.0 / 30);

    Label& fresh = w.create("Coin").add<Label>();
    ASSERT_EQ(static_cast<const void*>(&fresh), oldAddress) << "the fixture expects recycled memory";
    fresh.setText("1250");
    w.draw(r);
    ASSERT_EQ(r.drawn.size(), 1u);
    // Compares the pair, so a new key or a new version is enough to tell the two labels apart.
    EXPECT_NE(r.drawn[0], oldKey);
    EXPECT_EQ(r.texts[0], "1250");
}

TEST(Labels, AnyChangeOfTextOrStyleChangesTheVersion) {
    World w;
    TextRecorder r;
    Label& l = w.create("Name").add<Label>();
    l.setText("Ready...");
    // A set drops repeats: five draws give five entries only if each change led to a version not
    // seen before.
    std::set<uint32_t> versions;
    auto drawOnce = [&] {
        w.draw(r);
        // at(0) throws if the label was not drawn, which fails the test instead of reading past
        // the end.
        versions.insert(r.drawn.at(0).second);
    };
    drawOnce();
    l.setText("START");
    drawOnce();
    l.color = Color::rgb(0xff0000);
    drawOnce();
    l.fontSize = 60;
    drawOnce();
    l.align = Align::Left;
    drawOnce();
    EXPECT_EQ(versions.size(), 5u);
    l.setNumber(1250);
    w.draw(r);
    EXPECT_EQ(r.texts.at(0), "1250");
}

TEST(Localization, AMissingKeyReadsAsItselfAndOutlivesTheCallersString) {
    Localization text;
    text.add("Stage", "ステージ", "Stage ");
    // The argument is a temporary that dies at the end of this statement, so the returned
    // reference must point to storage the Localization owns. The key is too long for a string's
    // inline buffer, where a dangling reference might still seem to read correctly.
    const std::string& missing = text.text(std::string("NoSuchKey, long enough for the heap"));
    EXPECT_EQ(missing, "NoSuchKey, long enough for the heap");
    // Read before setLanguage is called, so this also pins the first text given to add as the
    // starting language.
    EXPECT_EQ(text.text("Stage"), "ステージ");
    text.setLanguage(Language::English);
    EXPECT_EQ(text.text("Stage"), "Stage ");
    EXPECT_EQ(text.languageName(), "English");
}

// The knob sits on the value's point of the bar, wherever the slider stands.
TEST(Sliders, TheKnobFollowsTheValue) {
    struct SpriteRecorder : Renderer {
        std::vector<Placement> sprites;
        void beginFrame(Color) override { sprites.clear(); }
        void drawSprite(int, const Placement& p, Color) override { sprites.push_back(p); }
        void fillRect(const Placement&, Color) override {}
        void drawText(const TextDraw&) override {}
        void endFrame() override {}
        bool captureTo(const std::string&) override { return false; }
    } r;
    World w;
    Object& o = w.create("Slider");
    o.position = {100, 50, 0};
    auto& slider = o.add<Slider>();
    slider.size = {400, 20};
    slider.knobSize = {60, 60};
    w.draw(r);
    EXPECT_TRUE(r.sprites.empty());   // no knob picture: only the bar
    slider.knob = w.sprites().add("knob", Image(2, 2), 1);
    // The bar is 400 wide around x = 100, so its left end is at -100. The knob's centre is then
    // expected at -100, 0 and 300 for the three values.
    for (float v : {0.0f, 0.25f, 1.0f}) {
        slider.setValue(v);
        w.draw(r);
        ASSERT_EQ(r.sprites.size(), 1u);
        EXPECT_FLOAT_EQ(r.sprites[0].center.x, 100 - 200 + 400 * v);
        EXPECT_FLOAT_EQ(r.sprites[0].center.y, 50);
        // The width comes from knobSize, not from the 2-pixel picture.
        EXPECT_FLOAT_EQ(r.sprites[0].size.x, 60);
    }
}

}  // namespace
}  // namespace qb::testing

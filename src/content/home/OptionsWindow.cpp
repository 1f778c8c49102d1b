/*
 * Builds the options window: two volume sliders, a button for the language window and three
 * buttons for outside links, all calling the one OptionsScreen on the window. The language window
 * is a panel inside this one, with a LanguageChoice of its own for picking the language, while
 * opening and closing it goes through OptionsScreen. The builder sets the link addresses and hands
 * over the sliders and the panel, so OptionsScreen has everything its handlers work with.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/OptionsScreen.h"
#include "progression/WindowTabs.h"
#include "services/LanguageChoice.h"

namespace qb::content::home {

namespace {
constexpr float kSliderLabelX = -330, kSliderX = 110;
constexpr Vec2 kLinkButton{640, 120};
// Configuration: the maker's other games and the privacy policy.
constexpr const char* kMossgate = "https://mossgate.example/games/lanternfall";
constexpr const char* kPellucid = "https://pellucid.example/apps/tidepool";
constexpr const char* kPrivacy = "https://quellbarrow.example/privacy";

// One function serves both sliders because the method to call comes in as a pointer. That method
// takes no arguments, so the new value is not passed along; the caller stores the returned
// reference in `options`, where the slider can be reached.
Ref<Slider> buildSlider(World& w, Object& window, const char* name, const char* key, float y, OptionsScreen& options,
                        void (OptionsScreen::*changed)()) {
    addText(w, window, std::string(name) + ".Label", key, {kSliderLabelX, y}, kTextSize, kText);
    return Ref<Slider>(addSlider(w, window, name, {kSliderX, y}, handler(options, changed)));
}

// The language window over the options: the two buttons and the marker over the chosen one.
Object& buildLanguageWindow(World& w, Object& window, OptionsScreen& options) {
    Object& panel = w.create("OptionManager.LanguageWindow", &window);
    // It has no action of its own. Being as large as the window, it keeps a press beside the frame
    // from reaching the sliders and links underneath, and it comes before the frame so that the
    // frame's own buttons stay within reach.
    addButton(w, panel, "OptionManager.LanguageBackdrop", {0, 0}, kWindowSize, {});   // presses stop here
    addPanel(panel, kWindowSize, Color::rgb(0x06040e, 200));
    Object& frame = w.create("OptionManager.LanguageFrame", &panel);
    addPicture(w, frame, "panel_l", {900, 700});
    addText(w, frame, "Options.LanguageHeading", "Options.Language", {0, 240}, kHeadingSize, kHeading);
    Object& holder = w.create("ChooseLanguage", &frame);
    auto& choose = holder.add<LanguageChoice>();
    // Each language is written in its own script and not looked up by key, so a player can
    // recognise it whatever language is set. The order is the index given to ChangePosiButton.
    const char* names[] = {"日本語", "English"};
    for (int i = 0; i < 2; ++i) {
        // The x comes from the table of cursor positions, so a button and the marker's place for
        // it move together when the table changes.
        Object& b = addPushButton(w, holder, indexed("ChooseLanguage.ChangePosiButton", i),
                                  {LanguageChoice::CursorPosition[size_t(i)].x, -40}, {270, 160},
                                  handler(choose, &LanguageChoice::ChangePosiButton, i));
        addPicture(w, b, "panel_s", {270, 160});
        addLabel(w, b, "ChooseLanguage.Label", names[i], {0, 0}, 52);
    }
    Object& cursor = w.create("ChooseLanguage.Cursor", &holder);
    addPicture(w, cursor, "front_marker", {90, 60});
    choose.Cursor = ObjRef(cursor);
    addKeyButton(w, frame, "OptionManager.CloseLanguage", {0, -240}, "button_rect", {384, 120}, "Common.Close",
                 handler(options, &OptionsScreen::CloseLanguage));
    // The panel is not hidden here; OptionsScreen gets the reference its open and close handlers
    // need.
    options.LanguageWindow = ObjRef(panel);
    return panel;
}

}  // namespace

// Volumes, the language and the outside links; its close button returns to the stages.
Object& buildOptionsWindow(World& w, Object& area) {
    Object& window = addFramedWindow(w, area, "Home.OptionsWindow", "Options.Heading");
    auto& options = window.add<OptionsScreen>();
    options.MossgateAddress = kMossgate;
    options.PellucidAddress = kPellucid;
    options.PrivacyPolicyAddress = kPrivacy;
    // The slider is made first and its reference stored afterwards, so BGMslider is not yet set
    // while addSlider runs.
    options.BGMslider = buildSlider(w, window, "OptionManager.BGMslider", "Options.Music", 380, options,
                                    &OptionsScreen::BGMOnValueChanged);
    options.SEslider = buildSlider(w, window, "OptionManager.SEslider", "Options.Effects", 230, options,
                                   &OptionsScreen::SEOnValueChanged);
    addKeyButton(w, window, "OptionManager.OpenLanguage", {0, 50}, "button_rect", kLinkButton, "Options.Language",
                 handler(options, &OptionsScreen::OpenLanguage));
    addText(w, window, "Options.LinksHeading", "Options.Links", {0, -100}, kSmallSize, kDim);
    // The three links are 140 apart and 120 high, which leaves 20 between them. The last one ends
    // at -540, inside the window's lower edge at -650.
    addKeyButton(w, window, "OptionManager.OpenLinkMossgate", {0, -200}, "button_rect", kLinkButton, "Options.Mossgate",
                 handler(options, &OptionsScreen::OpenLinkMossgate), kSmallSize);
    addKeyButton(w, window, "OptionManager.OpenLinkPellucid", {0, -340}, "button_rect", kLinkButton, "Options.Pellucid",
                 handler(options, &OptionsScreen::OpenLinkPellucid), kSmallSize);
    addKeyButton(w, window, "OptionManager.OpenLinkPrivacyPolicy", {0, -480}, "button_rect", kLinkButton,
                 "Options.Privacy", handler(options, &OptionsScreen::OpenLinkPrivacyPolicy), kSmallSize);
    // Comes last, after the controls it has to cover.
    buildLanguageWindow(w, window, options);
    return window;
}

}  // namespace qb::content::home

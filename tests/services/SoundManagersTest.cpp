/*
 * Checks sound effects, music fades, volume settings and the one-instance rule shared by several
 * manager components. Static calls on SoundEffects and MusicPlayer end up in the world's
 * SoundSystem, which queues what it was asked to play and holds the current volumes. Tests drain
 * that queue into a short text to compare, and run the world for fractions of a second to look at
 * a fade part way through.
 */
#include <gtest/gtest.h>

#include "support/Game.h"
#include "platform/Registry.h"
#include "progression/HomeManager.h"
#include "progression/MissionManager.h"
#include "progression/ProgressionFields.h"
#include "progression/AwayReward.h"
#include "state/SaveLoad.h"
#include "progression/ShopManager.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"
#include "services/ServicesFields.h"
#include "state/PublishedFields.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// Takes the queued calls out of the sound system, so a later drain sees only what was asked for
// since this one.
std::vector<SoundCall> drain(World& w) {
    std::vector<SoundCall> calls;
    w.sound().drainCalls([&](SoundCall c) { calls.push_back(c); });
    return calls;
}

std::string show(const std::vector<SoundCall>& calls) {
    // Indexed by the numeric value of the call's kind, so these names must stay in the order of
    // that enum. A call to play track 6 shows as "music 6; ", with the separator after the last
    // call too.
    static const char* const kinds[] = {"ui", "battle", "music", "end"};
    std::string s;
    for (SoundCall c : calls) s += std::string(kinds[int(c.kind)]) + " " + std::to_string(c.index) + "; ";
    return s;
}

class Services : public ::testing::Test {
protected:
    void SetUp() override {
        registerPublishedFields();
        registerServicesFields();
        registerProgressionFields();
    }
};

TEST_F(Services, EffectsPlayOnceOnTheirTable) {
    struct Case { void (*play)(int); int num; const char* heard; };
    const Case cases[] = {
        {SoundEffects::uise, 0, "ui 0; "},
        {SoundEffects::uise, 7, "ui 7; "},
        {SoundEffects::battlese, 2, "battle 2; "},
        {SoundEffects::battlese, 9, "battle 9; "},
    };
    TestWorld tw;
    tw.world.create("SE").add<SoundEffects>();
    tw.frame();
    for (const Case& c : cases) {
        c.play(c.num);
        EXPECT_EQ(show(drain(tw.world)), c.heard);
    }
}

// Each manager, the name of its instance flag, and whether it lives for the whole program.
#define QB_MANAGER(Case, T, field, wide)                                   \
    struct Case {                                                          \
        using Type = T;                                                    \
        static constexpr bool programWide = wide;                          \
        static std::string flag() { return std::string(T::kClassName) + "." #field; } \
    };
// The field argument is turned into text, so its spelling and case must match the registered flag:
// this row ends in ".instance", the next in ".Instance". The last argument decides what the test
// below expects after a scene change.
QB_MANAGER(SeCase, SoundEffects, instance, true)
QB_MANAGER(AudioCase, MusicPlayer, Instance, true)
QB_MANAGER(ShopCase, ShopManager, Instance, false)
QB_MANAGER(HomeCase, HomeManager, instance, false)
QB_MANAGER(MissionCase, MissionManager, instance, false)
QB_MANAGER(QuitCase, AwayReward, instance, false)
#undef QB_MANAGER

template <class M>
class SingleInstance : public Services {};
using Managers = ::testing::Types<SeCase, AudioCase, ShopCase, HomeCase, MissionCase, QuitCase>;
TYPED_TEST_SUITE(SingleInstance, Managers);

// Follows one manager type through a duplicate in the same scene, a scene change and a new copy in
// the next scene. The frame between the first and second copy lets the first take its place before
// it has a rival.
TYPED_TEST(SingleInstance, FirstCopyIsTheInstanceALaterCopyRemovesItself) {
    using T = typename TypeParam::Type;
    const std::string flag = TypeParam::flag();
    TestWorld tw;
    tw.world.registerScene("Next", [](World&) {});

    ObjRef first = tw.world.create("first");
    first->add<T>();
    tw.frame();
    ObjRef second = tw.world.create("second");
    second->add<T>();
    tw.frame();
    EXPECT_TRUE(first.alive());
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(&tw.world.instance<T>()->object(), first.get());
    // The flag is looked up by name and dereferenced directly, so it relies on the registrations
    // in SetUp. A set flag reads as the number 1.
    EXPECT_EQ(SharedFields::instance().find(flag)->get().number, 1) << flag;

    tw.world.loadSceneNow("Next");
    // Loading a scene removes managers that aren't program wide and leaves no instance behind,
    // while the others keep both object and instance.
    EXPECT_EQ(first.alive(), TypeParam::programWide);
    EXPECT_EQ(tw.world.instance<T>() != nullptr, TypeParam::programWide);

    // In the next scene a fresh copy takes over only where the first one is gone.
    ObjRef next = tw.world.create("next");
    next->add<T>();
    tw.frame();
    EXPECT_EQ(next.alive(), !TypeParam::programWide);
    EXPECT_EQ(&tw.world.instance<T>()->object(), TypeParam::programWide ? first.get() : next.get());
}

// Music through a live MusicPlayer at music volume 0.8.
class Music : public Services {
protected:
    void SetUp() override {
        Services::SetUp();
        tw.world.create("Audio").add<MusicPlayer>();
        tw.frame();
        qb::testing::game().settings.musicVolume = 0.8f;
        MusicPlayer::SetBGM(7);
        // One second outlasts the fade-in of track 7, so tests start at the full 0.8. The drain
        // that follows discards the call that started it.
        tw.run(1);
        drain(tw.world);
    }
    SoundSystem& sound() { return tw.world.sound(); }
    // Built together with the fixture, so the world exists before SetUp registers any fields.
    TestWorld tw;
};

TEST_F(Music, AnotherTrackFadesTheOldOneOutFirst) {
    ASSERT_EQ(sound().currentMusic(), 7);
    ASSERT_FLOAT_EQ(sound().musicVolume(), 0.8f);
    // A change takes two fades of roughly half a second each. After 0.25 s track 7 is still
    // current but quieter, by 0.55 s track 6 has started and is rising, and by 1.05 s it is back
    // at 0.8.
    MusicPlayer::SetBGM(6);
    tw.run(0.25);
    EXPECT_EQ(sound().currentMusic(), 7);
    EXPECT_GT(sound().musicVolume(), 0.0f);
    EXPECT_LT(sound().musicVolume(), 0.8f);
    EXPECT_EQ(show(drain(tw.world)), "");
    tw.run(0.3);
    EXPECT_EQ(sound().currentMusic(), 6);
    EXPECT_EQ(show(drain(tw.world)), "music 6; ");
    EXPECT_LT(sound().musicVolume(), 0.8f);
    tw.run(0.5);
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.8f);
}

TEST_F(Music, SameTrackRestartsAtOnceWithAFadeIn) {
    // With the same track there is no fade-out to wait for: the play call is queued and the volume
    // drops to 0 inside SetBGM, before any frame runs.
    MusicPlayer::SetBGM(7);
    EXPECT_EQ(show(drain(tw.world)), "music 7; ");
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.0f);
    tw.run(0.25);
    EXPECT_GT(sound().musicVolume(), 0.0f);
    EXPECT_LT(sound().musicVolume(), 0.8f);
    tw.run(0.3);
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.8f);
}

TEST_F(Music, EndFadesToSilenceAndTheTrackGoesOn) {
    MusicPlayer::endBGM();
    // The end call is queued at once and carries index -1 instead of a track. The volume then
    // falls over about half a second, while the current track stays 7.
    EXPECT_EQ(show(drain(tw.world)), "end -1; ");
    tw.run(0.25);
    EXPECT_GT(sound().musicVolume(), 0.0f);
    tw.run(0.3);
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.0f);
    EXPECT_EQ(sound().currentMusic(), 7);
}

// A slider moved while a fade runs wins over the fade.
TEST_F(Music, SliderDuringAFadeKeepsTheSliderValue) {
    MusicPlayer::SetBGM(6);
    // By 0.6 s the old track has faded out and track 6 is fading in. The slider moves during that
    // rise, and the further second would bring the volume to 0.8 if the fade still ran.
    tw.run(0.6);
    MusicPlayer::SetAudioVolume(0.2f);
    tw.run(1);
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.2f);
}

TEST_F(Services, SlidersApplyAtOnceAndAreSavedForTheNextStart) {
    struct Case {
        void (*set)(float);
        const char* key;
        float (SoundSystem::*heard)() const;
        float Settings::*field;
        float value;
    };
    // The 0.0 rows show that a muted volume is saved and loaded as a real value. The load default
    // of -1 below keeps a missing key from passing for a saved 0.
    const Case cases[] = {
        {MusicPlayer::SetAudioVolume, "AudioVolume", &SoundSystem::musicVolume, &Settings::musicVolume, 0.0f},
        {MusicPlayer::SetAudioVolume, "AudioVolume", &SoundSystem::musicVolume, &Settings::musicVolume, 0.3f},
        {MusicPlayer::SetSEVolume, "SEVolume", &SoundSystem::effectVolume, &Settings::effectVolume, 0.0f},
        {MusicPlayer::SetSEVolume, "SEVolume", &SoundSystem::effectVolume, &Settings::effectVolume, 0.7f},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        tw.world.create("Audio").add<MusicPlayer>();
        tw.frame();
        c.set(c.value);
        EXPECT_FLOAT_EQ((tw.world.sound().*c.heard)(), c.value) << c.key;
        EXPECT_FLOAT_EQ(tw.store->loadFloat(c.key, -1), c.value) << c.key;
        // Clears the settings in memory, so the value checked after SoundLoad can only have come
        // from the store.
        SharedFields::instance().resetAll();
        SaveLoad::SoundLoad();
        EXPECT_FLOAT_EQ(qb::testing::game().settings.*c.field, c.value) << c.key;
    }
}

TEST_F(Services, TitleAppliesBothVolumes) {
    TestWorld tw;
    qb::testing::game().settings.musicVolume = 0.25f;
    qb::testing::game().settings.effectVolume = 0.75f;
    // No MusicPlayer is added to this world, so the call has to carry both settings to the sound
    // system without a live component.
    MusicPlayer::SoundVolumeSet();
    EXPECT_FLOAT_EQ(tw.world.sound().musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(tw.world.sound().effectVolume(), 0.75f);
}

}  // namespace
}  // namespace qb::testing

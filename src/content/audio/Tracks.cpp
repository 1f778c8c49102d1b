/*
 * Stores the music as a table of songs in text notation and hands it out as a read-only span.
 * Nothing is parsed here: buildSong turns an entry into notes, so a wrong token or a line that
 * does not fit the loop still compiles and comes to light there, in BuiltSong::error. The kit is
 * split over several drum parts because a drum line has one character a step: in the first song
 * kick and closed hat both fall on step 0 and so need two lines. Drum parts share channel 9, while
 * each other part takes a channel of its own.
 */
#include "content/audio/Tracks.h"

#include <array>

namespace qb::content::audio {
namespace {

// General MIDI programs, 0-based.
enum Program : uint8_t {
    // The numbers count from 0, as PartText::program wants them, while printed General MIDI lists
    // count from 1: timpani is 48 there and 47 here. The enum is unscoped over uint8_t so that a
    // name can stand in a PartText without a cast. A drum part writes a plain 0 in that place, the
    // same number as kPiano; buildSong tells the two apart by the drums flag, not by the program.
    kPiano = 0, kElectricPiano = 4, kHarpsichord = 6, kVibraphone = 11, kTubularBells = 14,
    kChurchOrgan = 19, kNylonGuitar = 24, kOverdrivenGuitar = 29, kDistortionGuitar = 30,
    kAcousticBass = 32, kFingerBass = 33, kPickedBass = 34, kFretlessBass = 35, kSynthBass1 = 38,
    kSynthBass2 = 39, kViolin = 40, kContrabass = 43, kTremoloStrings = 44, kStrings = 48,
    kSlowStrings = 49, kChoir = 52, kOrchestraHit = 55, kBrass = 61, kTimpani = 47, kFlute = 73,
    // Give a new entry its number: without one it takes the one before plus 1, so a name placed
    // after kSawLead would become 82, and one placed after kTimpani 48, which is already kStrings.
    kSquareLead = 80, kSawLead = 81,
};

// Values for PartText::pan, on MIDI's scale of 0 to 127. The sides lie 24 from the middle, 64 - 24
// = 40 and 64 + 24 = 88, so a part leans to one side without leaving the other silent.
constexpr uint8_t kLeft = 40, kMiddle = 64, kRight = 88;

// Parts are filled by position: program, volume, pan, velocity, notes, then drums, gate and
// reverb, so a melody part that sets its gate must spell out false first, and one that stops at
// the gate gets reverb 40. Every song has 8 bars, 8 * 16 = 128 steps, and a line's length must
// divide that; the lines here last 16, 32, 64 or 128. The flute of the last song writes out four
// bars of rest because its other four bars alone, 64 steps, would repeat and sound from the start.
const std::array<SongText, 8> kTracks = {{
    // 0, first stage: a bright march in D major, square lead over picked bass.
    {"stage 1", 150, 8, {
        {kSquareLead, 78, kMiddle, 96,
         "d5:2 f#5 a5:4 f#5:2 a5 d6:4 | c#6:2 b5 a5:4 f#5:4 d5:4 | e5:2 g5 b5:4 a5:2 g5 e5:4 | "
         "c#5:2 e5 a5:6 r:2 a4:4 | d5:2 f#5 a5:4 b5:2 a5 f#5:4 | d6:4 c#6:2 b5 a5:4 f#5:4 | "
         "g5:2 f#5 e5 d5 e5:4 g5:4 | f#5:4 e5:4 d5:8", false, 0.85},
        {kPickedBass, 100, kMiddle, 100,
         "d2:2 d3 d2 d3 d2 d3 d2 d3 | b1 b2 b1 b2 b1 b2 b1 b2 | g1 g2 g1 g2 g1 g2 g1 g2 | "
         "a1 a2 a1 a2 a1 a2 c#2 e2", false, 0.8, 10},
        {kStrings, 56, kLeft, 80,
         "d4+f#4+a4:16 | b3+d4+f#4:16 | g3+b3+d4:16 | a3+c#4+e4:16", false, 1.0, 70},
        {0, 96, kMiddle, 80, "k...s...k.k.s...", true},
        {0, 70, kRight, 60, "h.h.h.h.h.h.h.o.", true},
        {0, 80, kMiddle, 70, "C...............|................", true},
    }},
    // 1, second stage: a chase in A minor, harpsichord running sixteenths under a violin.
    {"stage 2", 128, 8, {
        {kViolin, 84, kRight, 92,
         "e5:8 a5:4 g5:2 f5 | e5:4 d5:4 c5:8 | d5:6 e5:2 f5:4 g5:4 | g#5:8 b5:8 | "
         "a5:6 b5:2 c6:4 b5:2 a5 | f5:8 e5:4 d5:4 | d5:4 e5:2 f5 g5:4 f5:2 e5 | e5:12 r:4", false, 0.98, 60},
        {kHarpsichord, 70, kLeft, 84,
         "a4:1 c5 e5 a5 e5 c5 a4 c5 e5 c5 a4 c5 e5 a5 e5 c5 | "
         "f4 a4 c5 f5 c5 a4 f4 a4 c5 a4 f4 a4 c5 f5 c5 a4 | "
         "g4 b4 d5 g5 d5 b4 g4 b4 d5 b4 g4 b4 d5 g5 d5 b4 | "
         "e4 g#4 b4 e5 b4 g#4 e4 g#4 b4 g#4 e4 g#4 b4 e5 b4 g#4", false, 0.7},
        {kFingerBass, 100, kMiddle, 100,
         "a2:4 a2:2 a2 e2:4 a2:4 | f2:4 f2:2 f2 c3:4 f2:4 | g2:4 g2:2 g2 d3:4 g2:4 | "
         "e2:4 e2:2 e2 b2:4 g#2:4", false, 0.9, 10},
        {0, 88, kMiddle, 80, "k.....k.k.......|k.....k.k.....k.", true},
        {0, 76, kMiddle, 80, "....s.......s...|....s.......s.ss", true},
        {0, 60, kRight, 60, "h.h.h.h.h.h.h.h.", true},
    }},
    // 2, third stage: hard rock in E minor, power chords and a distorted lead at 164.
    {"stage 3", 164, 8, {
        {kDistortionGuitar, 84, kRight, 96,
         "b4:4 e5:4 f#5:2 g5 f#5 e5 | g5:6 f#5:2 e5:4 c5:4 | d5:4 f#5:4 a5:2 g5 f#5 d5 | f#5:8 d#5:8 | "
         "b4:4 e5:4 f#5:2 g5 a5 b5 | c6:6 b5:2 a5:4 g5:4 | a5:4 f#5:4 d5:2 e5 f#5 a5 | b5:12 r:4", false, 0.95, 30},
        {kOverdrivenGuitar, 76, kLeft, 90,
         "e3+b3:3 e3+b3:3 e3+b3:2 r:2 e3+b3:2 d3+a3:2 e3+b3:2 | "
         "c3+g3:3 c3+g3:3 c3+g3:2 r:2 c3+g3:2 b2+f#3:2 c3+g3:2 | "
         "d3+a3:3 d3+a3:3 d3+a3:2 r:2 d3+a3:2 c3+g3:2 d3+a3:2 | "
         "b2+f#3:3 b2+f#3:3 b2+f#3:2 r:2 b2+f#3:2 a2+e3:2 b2+f#3:2", false, 0.8, 20},
        {kSynthBass1, 92, kMiddle, 100,
         "e2:2 e2 e3 e2 e2 e3 e2 d2 | c2 c2 c3 c2 c2 c3 c2 b1 | d2 d2 d3 d2 d2 d3 d2 c2 | "
         "b1 b1 b2 b1 b1 b2 d#2 f#2", false, 0.8, 10},
        {0, 100, kMiddle, 90, "k.k...k.k.k...k.", true},
        {0, 90, kMiddle, 90, "....S.......S.s.", true},
        {0, 64, kRight, 70, "y.y.y.y.y.y.y.y.", true},
        {0, 80, kMiddle, 70, "C...............|................", true},
    }},
    // 3, fourth stage: dark and orchestral in D minor, brass over a string ostinato and timpani.
    {"stage 4", 112, 8, {
        {kBrass, 80, kRight, 92,
         "d4:8 f4:4 a4:4 | bb4:6 a4:2 g4:8 | g4:4 a4:2 bb4 d5:4 c5:2 bb4 | a4:16 | "
         "d5:8 c5:4 a4:4 | bb4:6 c5:2 d5:8 | g4:4 bb4:4 d5:4 e5:4 | c#5:8 a4:8", false, 0.97, 60},
        {kStrings, 76, kLeft, 88,
         "d3:2 a3 d4 a3 d3 a3 d4 a3 | bb2 f3 bb3 f3 bb2 f3 bb3 f3 | g2 d3 g3 d3 g2 d3 g3 d3 | "
         "a2 e3 a3 e3 a2 c#3 e3 a3", false, 0.8, 60},
        {kChoir, 56, kMiddle, 70, "d4+f4+a4:16 | d4+f4+bb4:16 | d4+g4+bb4:16 | c#4+e4+a4:16", false, 1.0, 80},
        {kTimpani, 90, kMiddle, 100,
         "d2:4 r:4 d2:2 d2 a1:4 | bb1:4 r:4 bb1:2 bb1 f2:4 | g1:4 r:4 g1:2 g1 d2:4 | a1:4 r:4 a1:2 a1 a1:4",
         false, 0.9},
        {kContrabass, 80, kMiddle, 90, "d2:16 | bb1:16 | g1:16 | a1:16", false, 1.0},
        {0, 70, kMiddle, 80, "k.....k.k.......|k.....k.k...l.l.", true},
    }},
    // 4, first boss: a fast synth fight in C minor, saw lead, sixteenth bass and orchestra hits.
    {"boss 1", 176, 8, {
        {kSawLead, 70, kRight, 96,
         "c5:2 eb5 g5 c6:4 b5:2 g5:4 | ab5:4 g5:2 f5 eb5:4 c5:4 | d5:2 eb5 f5 bb5:4 ab5:2 g5:4 | "
         "g5:4 f5:2 eb5 d5:4 b4:4 | c5:2 g5 c6:4 eb6:2 d6 c6:4 | ab5:2 c6 eb6:4 d6:2 c6 ab5:4 | "
         "bb5:4 d6:2 f6 eb6:4 d6:4 | b5:8 d6:4 g5:4", false, 0.9, 30},
        {kSynthBass2, 90, kMiddle, 100,
         "c2:1 c2 c3 c2 c2 c3 c2 c2 c3 c2 c2 c3 c2 c3 bb2 g2 | "
         "ab1 ab1 ab2 ab1 ab1 ab2 ab1 ab1 ab2 ab1 ab1 ab2 ab1 ab2 g2 eb2 | "
         "bb1 bb1 bb2 bb1 bb1 bb2 bb1 bb1 bb2 bb1 bb1 bb2 bb1 bb2 ab2 f2 | "
         "g1 g1 g2 g1 g1 g2 g1 g1 g2 g1 g1 g2 b1 d2 f2 g2", false, 0.7, 10},
        {kOrchestraHit, 72, kLeft, 100,
         "c4+eb4+g4:2 r:14 | ab3+c4+eb4:2 r:14 | bb3+d4+f4:2 r:14 | g3+b3+d4:2 r:6 g3+b3+d4:2 r:6", false, 1.0},
        {0, 100, kMiddle, 90, "k...k...k...k...|k...k...k...k.k.", true},
        {0, 90, kMiddle, 90, "....S.......S..s", true},
        {0, 60, kRight, 64, "hhHhhhHhhhHhhhHh", true},
        {0, 84, kMiddle, 70, "C...............|................", true},
    }},
    // 5, second boss: heavy and slow in B minor, organ, choir, bells and timpani.
    {"boss 2", 92, 8, {
        {kChurchOrgan, 72, kLeft, 84,
         "b3+d4+f#4:32 | g3+b3+d4:32 | e3+g3+b3:32 | f#3+a#3+c#4:32", false, 1.0, 70},
        {kChoir, 96, kRight, 100,
         "f#4:8 g4:4 f#4:4 | e4:8 d4:8 | d4:8 e4:4 f#4:4 | b4:16 | g4:8 f#4:4 e4:4 | d4:8 c#4:8 | "
         "c#4:8 d4:4 e4:4 | f#4:16", false, 1.0, 80},
        {kTremoloStrings, 84, kMiddle, 90,
         "b1:2 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 | g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 g1 | "
         "e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 e1 | f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1 f#1",
         false, 0.9, 50},
        {kTimpani, 96, kMiddle, 104,
         "b1:4 r:8 b1:2 b1 b1:16 | g1:4 r:8 g1:2 g1 g1:16 | e1:4 r:8 e1:2 e1 e1:16 | "
         "f#1:4 r:8 f#1:2 f#1 f#1:4 f#1 f#1 f#1", false, 0.9},
        {kTubularBells, 64, kRight, 90, "b4:32 | g4:32 | e4:32 | f#4:32", false, 1.0, 90},
        {0, 90, kMiddle, 90, "K.....k.........|K.....k.....l.m.", true},
        {0, 80, kMiddle, 90, "........S.......", true},
    }},
    // 6, result window: calm in G major, vibraphone over broken piano chords, no drums.
    {"result", 96, 8, {
        {kVibraphone, 90, kRight, 90,
         "b4:4 d5:4 g5:6 f#5:2 | e5:8 g5:4 b4:4 | c5:4 e5:4 g5:4 e5:4 | d5:8 a4:8 | "
         "b4:4 d5:4 g5:4 a5:4 | b5:8 g5:4 e5:4 | e5:4 g5:4 c6:4 b5:2 a5 | a5:4 f#5:4 d5:8", false, 1.0, 60},
        {kPiano, 76, kLeft, 76,
         "g3:2 d4 g4 b4 d4 g4 b4 d4 | e3 b3 e4 g4 b3 e4 g4 b3 | c3 g3 c4 e4 g3 c4 e4 g3 | "
         "d3 a3 d4 f#4 a3 d4 f#4 a3", false, 1.0, 50},
        {kFretlessBass, 90, kMiddle, 90, "g2:8 g2:8 | e2:8 e2:8 | c2:8 c2:8 | d2:8 d2:8", false, 0.95, 20},
        {kSlowStrings, 50, kMiddle, 70, "g3+b3+d4:16 | e3+g3+b3:16 | c3+e3+g3:16 | d3+f#3+a3:16", false, 1.0, 80},
    }},
    // 7, home screen: easy-going in F major, nylon guitar, electric piano and a light groove.
    {"home", 108, 8, {
        {kElectricPiano, 88, kRight, 90,
         "a4:4 c5:2 d5 c5:4 a4:4 | f5:6 e5:2 d5:8 | d5:4 f5:2 d5 bb4:4 d5:4 | c5:8 g4:8 | "
         "a4:4 c5:2 f5 e5:4 c5:4 | d5:6 f5:2 a5:8 | bb5:4 a5:2 g5 f5:4 d5:4 | e5:8 c5:4 r:4", false, 0.95, 50},
        {kNylonGuitar, 80, kLeft, 80,
         "f3:2 c4 f4 a4 c4 f4 a4 c4 | d3 a3 d4 f4 a3 d4 f4 a3 | bb2 f3 bb3 d4 f3 bb3 d4 f3 | "
         "c3 g3 c4 e4 g3 c4 e4 g3", false, 1.0, 40},
        {kAcousticBass, 96, kMiddle, 96,
         "f2:6 f2:2 c2:4 f2:4 | d2:6 d2:2 a1:4 d2:4 | bb1:6 bb1:2 f2:4 bb1:4 | c2:6 c2:2 g1:4 c2:4", false, 0.9, 10},
        {kFlute, 60, kMiddle, 70, "r:16 | r:16 | r:16 | r:16 | f5:16 | d5:16 | d5:16 | e5:8 g5:8", false, 1.0, 70},
        {0, 70, kMiddle, 70, "k.......k.k.....", true},
        {0, 60, kMiddle, 70, "....x.......x...", true},
        {0, 50, kRight, 56, "h.h.h.h.h.h.h.h.", true},
    }},
}};

}  // namespace

// The span points into kTracks, which lives as long as the program, so callers may keep it. The
// table holds vectors and is filled at start-up: call this after static initialization, not from
// another file's global initializer, whose order against this one is not fixed. The position is
// the track index, so a song inserted in the middle renumbers those after it. The array's size is
// written out: a ninth song does not compile until the 8 is raised, and a missing one leaves an
// empty song of 0 bars at the end.
std::span<const SongText> musicTracks() { return kTracks; }

}  // namespace qb::content::audio

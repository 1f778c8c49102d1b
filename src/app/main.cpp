/*
 * Picks how the program runs from the command line and turns the outcome into the exit code. main
 * checks the clock option, then goes to a window or to a headless run, where a replay comes before
 * autoplay and autoplay before a script. The autoplay and script runs build a Session, stop with 2
 * on a sound file error, play, print the summary on stdout and then keep the replay.
 */
#include <fstream>
#include <iostream>

#include "app/Autoplay.h"
#include "app/Limits.h"
#include "app/Options.h"
#include "app/ReplayRun.h"
#include "app/Script.h"
#include "app/Session.h"
#include "app/WindowRun.h"
#include "platform/Clock.h"

namespace {

bool soundFileWritable(const qb::app::Session& session) {
    if (session.soundFileError().empty()) return true;
    std::cerr << "quellbarrow: " << session.soundFileError() << "\n";
    return false;
}

int runAutoplay(const qb::app::Options& o) {
    qb::app::Session session(o);
    if (!soundFileWritable(session)) return 2;
    qb::app::Autoplay bot(session, o.stage, o.homeBetweenRuns);
    // The hook refers to a local declared after the session, so it holds only for frames run
    // inside this function.
    session.beforeFrame = [&bot] { bot.beforeFrame(); };
    session.runSeconds(o.seconds);
    qb::app::Json summary = session.summary();
    if (o.homeBetweenRuns) summary.members.front().second.add("home", bot.homeReport());
    std::cout << summary.dump() << std::endl;
    session.keepReplay();
    return 0;
}

int runHeadless(const qb::app::Options& o) {
    if (o.replay) return qb::app::replayHeadless(o);
    if (o.autoplay) return runAutoplay(o);
    std::ifstream file;
    std::istream* in = &std::cin;
    // Replay and autoplay have returned by now, so the options must carry a script here; "-" reads
    // it from stdin.
    if (*o.script != "-") {
        file.open(*o.script);
        if (!file) {
            std::cerr << "quellbarrow: cannot read the script " << *o.script << "\n";
            return 2;
        }
        in = &file;
    }
    qb::app::Session session(o);
    if (!soundFileWritable(session)) return 2;
    qb::app::ScriptResult r = qb::app::runScript(session, *in);
    std::cout << session.summary().dump() << std::endl;
    session.keepReplay();
    return r.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = qb::app::commandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->clock) {
        auto t = qb::parseIso(*options->clock);
        // Both limits are themselves allowed, and an unparsed time is caught first, before *t is
        // read.
        if (!t || *t < qb::app::kEarliestClock || *t > qb::app::kLatestClock) {
            std::cerr << "quellbarrow: --clock takes a UTC time like 2030-01-02T03:04:05Z, from "
                      << qb::formatIso(qb::app::kEarliestClock) << " to " << qb::formatIso(qb::app::kLatestClock)
                      << ", got '" << *options->clock << "'\n";
            return 2;
        }
    }
    if (options->headless) return runHeadless(*options);
    return options->replay ? qb::app::replayInWindow(*options) : qb::app::playInWindow(*options);
}

/*
 * Gives tests a fixture that runs the built program through a shell and returns its exit code and
 * text. SetUp makes an empty folder for the test and TearDown deletes it; in between, script()
 * calls share that folder, so a second call acts as a restart on the same store.
 */
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qb::testing {

namespace fs = std::filesystem;

struct Outcome {
    // -1 when the shell did not exit normally, for example when a signal ended it.
    int exitCode;
    std::string out;   // standard output and standard error together
};

class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        data = fs::temp_directory_path() /
               ("qb-driver-" + std::to_string(getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(data); }

    Outcome script(const std::string& lines, const std::string& extra = "") {
        fs::path file = data / "scenario.txt";
        std::ofstream(file) << lines;
        // The fixed clock makes times in the output predictable; `extra` comes last on the command
        // line.
        return exec("--headless --data " + data.string() + " --clock 2030-01-02T03:04:05Z --script " +
                    file.string() + " " + extra);
    }
    // `prefix` is shell text before the program: "cd DIR &&", "env HOME=...", "setpriv ...".
    static Outcome exec(const std::string& args, const std::string& prefix = "") {
        // With no input to read, the program cannot wait on a terminal.
        std::string cmd = prefix + " " + std::string(QB_EXE) + " " + args + " 2>&1 </dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        int status = pclose(p);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }

    fs::path data;
};

}  // namespace qb::testing

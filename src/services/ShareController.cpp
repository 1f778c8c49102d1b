#include "services/ShareController.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/World.h"
#include "state/SingleInstance.h"

namespace qb {

void ShareController::awake() { becomeInstance(*this, false); }

void ShareController::Share() {
    if (sequenceRunning("_Share")) return;   // one picture at a time: a second press would delete it mid-write
    startSequence("_Share", _Share());
}

std::string ShareController::shareText(std::string_view language, int stage, int score) {
    const std::string n = std::to_string(stage + 1), s = std::to_string(score);
    if (language == "English") return "Stage" + n + " Get Score" + s + "\n#Quellbarrow";
    if (language == "Japanese") return "Stage" + n + "スコア" + s + "獲得！\n#クェルバロウ";
    return "";
}

Sequence ShareController::_Share() {
    World& w = world();
    const std::string& folder = w.platform().dataFolder;
    Renderer* renderer = w.platform().renderer;
    if (folder.empty() || !renderer) {
        std::fputs(folder.empty() ? "share: no data folder to put the picture in\n"
                                  : "share: nothing draws the screen, so there is no picture to share\n",
                   stderr);
        co_return;
    }
    picture_ = folder + "/" + kPictureName;
    std::error_code ignored;
    std::filesystem::remove(picture_, ignored);
    auto failed = [&] {
        if (renderer->captureError().empty()) return false;
        std::fprintf(stderr, "quellbarrow: cannot write the picture %s: %s\n", picture_.c_str(),
                     renderer->captureError().c_str());
        return true;
    };
    if (!renderer->captureTo(picture_)) {
        failed();
        co_return;
    }
    // The picture appears once a frame has been drawn, some frames later on a phone; a write that
    // fails then ends the share too.
    co_await until([this, renderer] {
        std::error_code e;
        return std::filesystem::exists(picture_, e) || !renderer->captureError().empty();
    });
    if (failed()) co_return;
    w.debug(picture_);   // where the picture went: a developer's note, silent unless asked for
    const std::string text = shareText(w.text().languageName(), game().run.stage, game().run.score);
    w.services().share(text, kShareLink, picture_);
}

}  // namespace qb
